#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

class TargetTexture;

/// Blurs all that a camera has drawn. A run has one for each camera style that blurs.
class ScreenBlurPass {
 public:
  /// The pass of the cameras whose `rendererIndex` is `Camera::kBlurring`, and that of `kSecondBlurring`.
  static ScreenBlurPass& First();
  static ScreenBlurPass& Second();

  /// Makes `BlurAmount` take effect.
  void Create() { _appliedAmount = BlurAmount; }
  float AppliedAmount() const { return _appliedAmount; }

  /// 0 is sharp and 1 strong.
  float BlurAmount = 1;

 private:
  float _appliedAmount = 1;
};

/// Draws the world straight on, centred on its node.
class Camera : public Component {
 public:
  /// Values of `rendererIndex`.
  static constexpr int kBlurring = 0;
  static constexpr int kPlain = 1;
  static constexpr int kSecondBlurring = 2;

  static void Describe(Schema<Camera>& schema);

  /// The running camera on a node tagged "MainCamera", or else the first that draws to the screen.
  static Ref<Camera> Main();

  /// Of the target, or else of the screen.
  Vec2 PixelSize() const;
  /// How much of the world it sees, in world units.
  Vec2 ViewSize() const;
  Affine WorldToPixels() const;

  Vec2 WorldToScreen(Vec2 point) const { return WorldToPixels() * point; }
  Vec2 ScreenToWorld(Vec2 point) const;
  /// Viewport points run from (0, 0) at the lower left to (1, 1).
  Vec2 WorldToViewport(Vec2 point) const { return WorldToScreen(point) / PixelSize(); }
  Vec2 ViewportToWorld(Vec2 point) const { return ScreenToWorld(point * PixelSize()); }

  bool DrawsToScreen() const { return !target && display == 0; }
  /// Takes every authored setting of another camera, its target too.
  void CopySettings(const Camera& other);
  float BlurAmount() const;
  /// Draws into `target` at once, even when the camera is disabled; see `Renderer::Render`.
  bool Render();

  /// Half the height that it sees, in world units.
  float orthographicSize = 5;
  LayerMask cullingMask = LayerMask::All();
  /// Cameras draw in rising depth.
  float depth = 0;
  Color background{0, 0, 0, 1};
  /// Off, it draws over what earlier cameras drew.
  bool clears = true;
  /// In content: `target: {size: [540, 960]}`.
  std::shared_ptr<TargetTexture> target;
  /// Any but 0 takes it off the screen.
  int display = 0;
  int rendererIndex = kPlain;
  /// Draws upside down: for a capture that a shader turns back as it reads it.
  bool flipsVertically = false;
  /// Darkens the edges of the picture with `vignette`.
  bool postProcessing = false;
  Color vignette{0.09f, 0.04f, 0.16f, 0.55f};
};

}  // namespace engine
