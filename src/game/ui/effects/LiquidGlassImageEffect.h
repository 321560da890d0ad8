#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Camera;
class Image;
class ShaderMaterial;
class TargetTexture;
}  // namespace engine

namespace game {

/// Whether a pixel rectangle is more than one pixel wide and high.
bool IsUsable(const engine::Rect& rect);
/// The smallest rectangle that holds both; an unusable one counts for nothing.
engine::Rect UnionOfUsable(const engine::Rect& a, const engine::Rect& b);
/// The largest of the capture scales, each kept within 0.25 to 1; 0.25 without any.
float SharedCaptureScale(std::span<const float> scales);
/// The capture texture's size for a rectangle of that size: scaled, rounded half to even, and never below 64.
engine::Vec2 CaptureTextureSize(engine::Vec2 rectSize, float scale);

/// Beside an image on a canvas, makes it a pane of frosted glass that shows what lies behind it. All panes share one
/// capture, made once a frame by a hidden camera that draws the canvases behind them (and, when asked, what the main
/// camera sees) into one texture; each pane's shader reads that texture where the pane lies on it, through the second
/// UV set that this component gives the image's vertices.
class LiquidGlassImageEffect : public engine::MeshModifier {
 public:
  static void Describe(engine::Schema<LiquidGlassImageEffect>& schema);

  void SetBlurEnabled(bool enabled);
  void ToggleBlur();
  /// Puts back every canvas that a capture switched over.
  static void ForceRestoreAllCanvases();
  /// Gives the image a copy of the glass material of its own, at once.
  void MakeUniqueMaterialInstance();

  void ModifyVertices(std::span<engine::Vertex> vertices) const override;

  /// Whose view is captured when the main view is included; the main camera when unset.
  engine::Ref<engine::Camera> sourceCamera;
  std::shared_ptr<engine::ShaderMaterial> liquidGlassMaterial;
  /// Used when a material has to be made.
  engine::Shader liquidGlassShader;
  bool useUniqueMaterialInstance = true;
  bool blurToggle = true;
  /// Of the captured area, 0.25 to 1.
  float captureScale = 1;
  bool animateTilt = false;
  bool useGyroTilt = false;
  /// The layer that the glass is put on, which the capture leaves out.
  bool autoAssignOverlayLayer = true;
  int overlayLayer = 2;
  bool includeCanvasBGInCapture = false;
  std::string captureCanvasName = "CanvasBG";
  std::vector<engine::Ref<engine::Canvas>> additionalCaptureCanvases;
  /// Also captures every running canvas that draws below this glass.
  bool autoDiscoverBackgroundCanvases = true;
  bool includeMainCameraView = true;
  /// The capture is not drawn upside down, and the shader is told so.
  bool invertCaptureFlipY = false;

  // Handed to the shader as they are; the spellings are those of the scenes.
  engine::Color GlassTint{0, 0, 0, 0};
  engine::Color BorderColor{0, 0, 0, 0};
  float BorderWidth = 0;
  float BorderMode = 0;
  float Reflaction = 0;
  float BlurStrenght = 0;
  float Gloss = 0;
  float Present = 0;
  float UltraSoft = 0;
  float DistortionScale = 0;
  float EdgeDistortion = 0;
  float EdgeBand = 0;

  engine::Ref<engine::Image> targetImage;
  std::shared_ptr<engine::ShaderMaterial> runtimeMaterial;
  /// The effect made `runtimeMaterial` and drops it when it stops.
  bool ownsRuntimeMaterial = false;
  engine::Vec2 tilt{0};
  /// Rebuilt before each use.
  std::vector<engine::Ref<engine::Canvas>> captureCanvasRefs;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnLateFrame() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;

 private:
  friend struct LiquidGlassCapture;

  void SetUp();
  void ResolveMaterial();
  void UseCopyOf(const std::shared_ptr<engine::ShaderMaterial>& source);
  void SyncMaterial();
  void UpdateTilt();
  engine::Routine CaptureAtEndOfFrame();

  void RebuildCanvasList();
  std::vector<engine::Ref<engine::Canvas>> CaptureCanvases() const;
  engine::Canvas* OwnCanvas() const;
  engine::Ref<engine::Canvas> BackgroundCanvas() const;
  engine::Rect BackgroundRect() const;
  engine::Ref<engine::Camera> BaseCamera() const;
};

}  // namespace game
