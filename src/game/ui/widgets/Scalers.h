#pragma once

#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Canvas;
class SpriteRenderer;
}  // namespace engine

/// Fitting canvases and cameras to the screen.
namespace game {

/// The scale factor of a canvas on a screen of this height, or of this width: 1.35 for 1080 x 2400.
float CanvasFactorForHeight(int screenHeight);
float CanvasFactorForWidth(int screenWidth);
/// The height's factor, unless the screen is too narrow for the layouts at that factor: then the width's, so that
/// nothing drawn for 1080 x 2400 reaches off the sides of a taller, narrower screen.
float CanvasFactor(int screenWidth, int screenHeight);
/// The size of a menu's camera on one of the screens that have their own.
std::optional<float> MenuCameraSize(int screenWidth, int screenHeight);
/// The size of a camera of the world, `size` high on the phone, on this screen: the same while the screen is at least
/// as wide as the phone's for its height, and larger on a narrower one, so that it still sees as far to either side.
/// What is laid out for the phone's view then stays whole across, and the view grows up and down instead.
float WorldCameraSize(float size, int screenWidth, int screenHeight);

/// Widens a camera of the world to `WorldCameraSize` for as long as a game laid out for the phone's view is shown, and
/// then gives it its own size back.
class WiderView {
 public:
  /// A second call before `Restore` changes nothing. The backdrops of `game` go on past their ends (`CoverView`), on
  /// a screen of any shape.
  void Widen(const engine::Ref<engine::Camera>& camera, engine::Node& game);
  void Restore();

  /// Lets each backdrop of `game` go on past those of its ends that reach the ends of the phone's view (`phoneSize`
  /// high, around the camera), as far as the camera could see beyond them, so that a taller or wider view, or one
  /// that the game is swiped along, meets neither darkness nor a second piece of the picture. A backdrop is a
  /// picture on a node of its own, whose edge goes on softened and dimmed (`SpriteRenderer::beyond`); a mesh's
  /// rectangle, whose pattern goes on; or a whole picture on a screen of the game, centred, that covers the phone's
  /// canvas (`Image::beyond`).
  static void CoverView(engine::Node& game, const engine::Camera& camera, float phoneSize);

 private:
  engine::Ref<engine::Camera> _camera;
  float _ownSize = 0;
};

/// Scales its own canvas by the screen's height (or its width, on a narrow screen), a few frames after each activation.
class IzmenitScaleCanvas : public engine::Component {
 public:
  static void Describe(engine::Schema<IzmenitScaleCanvas>& schema);

  /// "Delay": the scaling itself. Wait for it before measuring the canvas.
  engine::Routine Zaderzkha();

 private:
  void OnEnable() override { Zaderzkha(); }

  /// Afterwards the canvas is drawn by its camera.
  bool isCanvasToCamera = false;
};

/// Scales its own canvas by the screen's width, a frame after each activation.
class IzmenitScaleWidthCanvas : public engine::Component {
 private:
  void OnEnable() override { Scale(); }
  engine::Routine Scale();
};

/// At its start, scales some canvases by the screen, as `CanvasFactor` does, and sizes the camera on its own node.
class SceneScaler : public engine::Component {
 public:
  static void Describe(engine::Schema<SceneScaler>& schema);

  float scaleFloat = 0;  ///< The factor that was applied.

 private:
  /// Nothing keeps the authored size.
  virtual std::optional<float> CameraSize() const = 0;
  void OnStart() override;

  std::vector<engine::Ref<engine::Canvas>> canvass;
};

/// "Screen change", for the menus.
class IzmenenieEkrana : public SceneScaler {
  std::optional<float> CameraSize() const override;
};

/// The same for the stories.
class IzmenenieEkranaInGame : public SceneScaler {
  std::optional<float> CameraSize() const override;
};

/// At its start, widens the camera on its node to `WorldCameraSize` and lowers it by as much as its view grows, so that
/// the top of the view stays where it is on the phone. Things of the world set beside a canvas's panels, which hang
/// from the top of the screen, then stay beside them, and whole across, on a screen narrower than the phone's for its
/// height.
class TopAlignedWorldView : public engine::Component {
  void OnStart() override;
};

/// "Material change": a material, a sprite and a transparency, authored together. It has no behaviour.
class IzmenenieMateriala : public engine::Component {
 public:
  static void Describe(engine::Schema<IzmenenieMateriala>& schema);

  engine::Material material;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  float ProzrachnostMateriala = 0;  ///< The transparency.
};

}  // namespace game
