#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"

namespace engine {
class Camera;
class RawImage;
class ShaderMaterial;
class TargetTexture;
}  // namespace engine

namespace game {

enum class LensShape { Circle = 0, Capsule = 1 };
constexpr auto EnumNames(LensShape) { return std::array{"Circle", "Capsule"}; }

/// The side of a blur texture for a screen side: scaled, rounded half to even, and never below 64.
int BlurTextureSide(float scale, float screenSide);

/// Put on a camera, it builds a small glass scene once, or brings it up to date: a root "GlassmorphismDemoRoot" with an
/// optional backdrop of three coloured quads and an overlay canvas "GlassCanvas" whose bottom tab bar carries one lens
/// button. Each frame a child camera draws the chosen canvases, blurred, into the texture that the lens shows through
/// the shader "UI/LiquidLens", as do images under the bar with the shader "UI/IOSGlassButton"; a frame in which they
/// did not change draws nothing.
class BlurGlassSceneSetup : public engine::Component {
 public:
  static void Describe(engine::Schema<BlurGlassSceneSetup>& schema);

  /// Builds the scene anew, with a fresh layout.
  void Rebuild();

  engine::Color cameraBackground{0.06f, 0.1f, 0.18f, 1};
  float blurTextureScale = 1;  ///< Of the screen, 0.15 to 1.
  float iosRefraction = 0.05f;
  bool useDemoBackdrop = false;
  bool useFolderTilePreset = true;
  engine::Color folderTint{0.82f, 0.9f, 0.86f, 1};
  engine::Color folderBorder{0.95f, 0.98f, 0.95f, 0.52f};
  bool includeCanvasBGInCapture = true;
  std::string captureCanvasName = "CanvasBG";
  std::vector<engine::Ref<engine::Canvas>> additionalCaptureCanvases;
  bool preserveLensMaterialOverrides = true;
  bool syncRefractionFromScript = false;
  bool animateTilt = false;
  bool useGyroTilt = false;
  LensShape lensShape = LensShape::Circle;

  engine::Ref<engine::Camera> captureCamera;
  engine::Ref<engine::Camera> mainCamera;  ///< The camera on the component's own node.
  std::shared_ptr<engine::TargetTexture> blurRenderTexture;
  /// The lens material that it made or adopted.
  std::shared_ptr<engine::ShaderMaterial> liquidLensMaterial;
  engine::Vec2 simulatedTilt{0};
  std::vector<engine::Ref<engine::Canvas>> captureCanvasRefs;
  engine::Ref<engine::Node> glassCardRect;  ///< The bottom tab bar.

 protected:
  void OnEnable() override { EnsureSceneSetup(false); }
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  struct CanvasState {
    engine::CanvasMode mode;
    engine::Ref<engine::Camera> camera;
    float planeDistance;
  };

  void EnsureSceneSetup(bool force);
  void BuildBackdrop(engine::Node& root);
  engine::Ref<engine::Node> BuildCanvas(engine::Node& root);
  void BuildLayout(engine::Node& canvas);
  void ApplyLensMaterial(engine::RawImage& lens);
  float Refraction() const;
  void SetUpBlurCapture();
  void Capture();
  void UpdateTilt();
  void PushBlurTexture();

  std::vector<CanvasState> _recorded;
  /// Whether it made `liquidLensMaterial`, rather than found it on the lens.
  bool _madeLensMaterial = false;
};

/// Turns its node: about its own vertical axis (`lightBool`), then about its viewing axis (`snowBool`).
class LightRotate : public engine::Component {
 public:
  static void Describe(engine::Schema<LightRotate>& schema);

  float speed = 0;  ///< Degrees a second.
  bool lightBool = false;
  bool snowBool = false;

 protected:
  void OnFrame() override;
};

}  // namespace game
