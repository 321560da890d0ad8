/*
 * Builds a bottom bar with a glass lens and feeds the lens a blurred picture of the screen each
 * late frame. EnsureSceneSetup finds or makes the nodes by name, and SetUpBlurCapture keeps a
 * second camera and its target texture in step with the main camera and the screen size.
 * OnLateFrame then renders that camera by hand, moves the tilt and pushes texture, refraction and
 * tilt into the glass materials. OnDisable lets go of the camera, the texture and the material.
 * LightRotate stands apart and just turns its own node.
 */
#include "game/ui/effects/BlurGlassSceneSetup.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Phone.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/render/ShaderMaterial.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

// The setup finds its nodes again by these names, so a node under a changed name would not be
// found and another would be made beside it.
constexpr const char* kRoot = "GlassmorphismDemoRoot";
constexpr const char* kCanvas = "GlassCanvas";
constexpr const char* kBackdrop = "WorldBackdrop";
constexpr const char* kCaptureCamera = "GlassBlurCaptureCamera";
constexpr const char* kBar = "BottomTabBar";
constexpr const char* kLens = "LiquidLensButton";
constexpr const char* kSheen = "LensSheen";
constexpr const char* kTexture = "GlassBlurRT";
constexpr const char* kLensShader = "UI/LiquidLens";
constexpr const char* kButtonShader = "UI/IOSGlassButton";
constexpr const char* kLensMaterial = "UI_LiquidLens_Runtime";
/// What the capture leaves out: the glass itself.
constexpr int kOverlayLayer = 2;
constexpr int kUiLayer = 5;
constexpr int kSmallestSide = 64;
constexpr engine::Vec2 kReferenceResolution{1080, 1920};
constexpr float kMatch = 0.5f;
constexpr float kTiltReach = 0.3f;
constexpr float kGyroReach = 1.2f;
constexpr float kLeastRefraction = 0.08f;
constexpr float kLeastFolderRefraction = 0.085f;
constexpr float kTiltFollow = 8;

struct Quad {
  const char* name;
  engine::Vec3 position;
  engine::Vec3 scale;
  engine::Color color;
};

constexpr Quad kQuads[] = {
    {"CircleA", {-2.3f, 1.4f, 8}, {2.8f, 2.8f, 1}, {0.26f, 0.56f, 1, 1}},
    {"CircleB", {2.6f, 0.8f, 8}, {3.4f, 3.4f, 1}, {0.6f, 0.32f, 1, 1}},
    {"CircleC", {0.2f, -1.9f, 8}, {4, 4, 1}, {0.14f, 0.82f, 0.78f, 1}},
};

// A null material counts as not using the shader, so callers need no check of their own.
bool Uses(const std::shared_ptr<engine::ShaderMaterial>& material, std::string_view shader) {
  return material && material->shader.Name() == shader;
}

/// The child of that name, made when it is missing.
engine::Ref<engine::Node> ChildOf(engine::Node& parent, std::string_view name) {
  // Looking before creating lets the setup run again over an existing tree without doubling its
  // nodes.
  if (engine::Ref<engine::Node> child = parent.Find(name)) return child;
  return engine::Node::Create(std::string(name), &parent);
}

template <class T>
engine::Ref<T> ComponentOf(engine::Node& node) {
  if (engine::Ref<T> found = node.Get<T>()) return found;
  return node.Add<T>();
}

void RemoveChild(engine::Node& parent, std::string_view name) {
  if (const engine::Ref<engine::Node> child = parent.Find(name)) engine::Destroy(child);
}

// Anchor and pivot are the same point, so the position is the distance from that point of the
// parent to the same point of the node. The bar, with anchor (0.5, 0) and position (0, 22), has
// its bottom centre 22 units above the bottom centre of the canvas.
void Place(engine::Node& node, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
  node.SetAnchors(anchor, anchor);
  node.SetPivot(anchor);
  node.SetOffset(position);
  node.SetSize(size);
}

}  // namespace

// Rounds to whole pixels and never goes below 64, so even a zero screen size gives a usable
// texture. A scale of 0.25 on 1080 gives 270, while 0.05 on 1080 gives 54 and is raised to 64.
int BlurTextureSide(float scale, float screenSide) {
  return std::max(static_cast<int>(std::nearbyint(scale * screenSide)), kSmallestSide);
}

REGISTER_COMPONENT(BlurGlassSceneSetup);
REGISTER_COMPONENT(LightRotate);

void BlurGlassSceneSetup::Describe(engine::Schema<BlurGlassSceneSetup>& schema) {
  schema.Field("cameraBackground", &BlurGlassSceneSetup::cameraBackground);
  schema.Field("blurTextureScale", &BlurGlassSceneSetup::blurTextureScale);
  schema.Field("iosRefraction", &BlurGlassSceneSetup::iosRefraction);
  schema.Field("useDemoBackdrop", &BlurGlassSceneSetup::useDemoBackdrop);
  schema.Field("useFolderTilePreset", &BlurGlassSceneSetup::useFolderTilePreset);
  schema.Field("folderTint", &BlurGlassSceneSetup::folderTint);
  schema.Field("folderBorder", &BlurGlassSceneSetup::folderBorder);
  schema.Field("includeCanvasBGInCapture", &BlurGlassSceneSetup::includeCanvasBGInCapture);
  schema.Field("captureCanvasName", &BlurGlassSceneSetup::captureCanvasName);
  schema.Field("additionalCaptureCanvases", &BlurGlassSceneSetup::additionalCaptureCanvases);
  schema.Field("preserveLensMaterialOverrides", &BlurGlassSceneSetup::preserveLensMaterialOverrides);
  schema.Field("syncRefractionFromScript", &BlurGlassSceneSetup::syncRefractionFromScript);
  schema.Field("animateTilt", &BlurGlassSceneSetup::animateTilt);
  schema.Field("useGyroTilt", &BlurGlassSceneSetup::useGyroTilt);
  schema.Field("lensShape", &BlurGlassSceneSetup::lensShape);
  schema.Handler("Rebuild", &BlurGlassSceneSetup::Rebuild);
}

// Only the node tree is thrown away. The blur texture and the lens material are held by this
// object, so the new lens can take them over.
void BlurGlassSceneSetup::Rebuild() {
  if (const engine::Ref<engine::Node> root = engine::FindNode(kRoot)) {
    root->SetName("");  // It stays in the tree until the frame ends, and must not be found again meanwhile.
    engine::Destroy(root);
  }
  EnsureSceneSetup(true);
}

// The main camera and the bar must be known before SetUpBlurCapture at the end: it returns early
// without the camera, and its push of the texture does nothing without the bar. On a first run the
// texture does not exist yet while the layout is built, and that final call is what gives it to
// the lens.
void BlurGlassSceneSetup::EnsureSceneSetup(bool force) {
  mainCamera = GetNode().Get<engine::Camera>();
  if (mainCamera) mainCamera->background = cameraBackground;
  engine::Ref<engine::Node> root = engine::FindNode(kRoot);
  if (!root) root = engine::Node::Create(kRoot);
  // Controls take taps without an event system of their own.
  BuildBackdrop(*root);
  const engine::Ref<engine::Node> canvas = BuildCanvas(*root);
  const engine::Ref<engine::Node> bar = canvas->Find(kBar);
  if (force || !bar) {
    BuildLayout(*canvas);
  } else {
    // An existing bar keeps its layout unless force is set; only the links to it are taken up
    // again.
    glassCardRect = bar;
    const engine::Ref<engine::Node> lens = bar->Find(kLens);
    if (const engine::Ref<engine::RawImage> image = lens ? lens->Get<engine::RawImage>() : nullptr) {
      image->texture = blurRenderTexture;
      // OnDisable may have taken the material off the lens, in which case it is put back here.
      if (!Uses(image->material, kLensShader)) ApplyLensMaterial(*image);
    }
  }
  SetUpBlurCapture();
}

void BlurGlassSceneSetup::BuildBackdrop(engine::Node& root) {
  // Switching the option off also removes a backdrop that an earlier run made.
  if (!useDemoBackdrop) return RemoveChild(root, kBackdrop);
  const engine::Ref<engine::Node> backdrop = ChildOf(root, kBackdrop);
  for (const Quad& quad : kQuads) {
    const engine::Ref<engine::Node> node = ChildOf(*backdrop, quad.name);
    // Position, scale, rotation and colour are written on every run, so changes made to these
    // nodes by hand do not last.
    node->SetLocalPosition(quad.position);
    node->SetScale(quad.scale);
    node->SetRotation({0, 0, 0});
    ComponentOf<engine::Mesh>(*node)->color = quad.color;
  }
}

engine::Ref<engine::Node> BlurGlassSceneSetup::BuildCanvas(engine::Node& root) {
  const engine::Ref<engine::Node> canvas = ChildOf(root, kCanvas);
  const engine::Ref<engine::Canvas> surface = ComponentOf<engine::Canvas>(*canvas);
  surface->SetMode(engine::CanvasMode::Overlay);
  surface->SetReferenceResolution(kReferenceResolution, kMatch);
  canvas->SetLayerOfTree(engine::Layer::Numbered(kUiLayer));
  return canvas;
}

void BlurGlassSceneSetup::BuildLayout(engine::Node& canvas) {
  // Children with these names are cleared away first, while the bar itself is reused if it is
  // there.
  for (const char* old :
       {"Background", "GlassCard", "IOSButtonsRow", "LeftRoundButton", "RightPillButton", "LiquidRoundButton"}) {
    RemoveChild(canvas, old);
  }
  const engine::Ref<engine::Node> bar = ChildOf(canvas, kBar);
  glassCardRect = bar;
  Place(*bar, {0.5f, 0}, {0, 22}, {370, 66});
  const engine::Ref<engine::Image> barImage = ComponentOf<engine::Image>(*bar);
  const bool folder = useFolderTilePreset;
  barImage->color = {0.24f, 0.26f, 0.3f, 0.42f};
  const engine::Ref<engine::Outline> outline = ComponentOf<engine::Outline>(*bar);
  outline->effectColor = folder ? engine::Color{0.95f, 0.98f, 0.95f, 0.2f} : engine::Color{1, 1, 1, 0.24f};
  outline->effectDistance = folder ? engine::Vec2{0.6f, -0.6f} : engine::Vec2{0.8f, -0.8f};
  outline->useGraphicAlpha = true;
  // The image's own shadow, sharp, fades with its colour as the outline does.
  barImage->shadowColor = folder ? engine::Color{0, 0.08f, 0.12f, 0.1f} : engine::Color{0, 0.08f, 0.2f, 0.16f};
  barImage->shadowOffset = folder ? engine::Vec2{0, -1.5f} : engine::Vec2{0, -2};
  barImage->shadowBlur = 0;

  const engine::Ref<engine::Node> lens = ChildOf(*bar, kLens);
  if (lensShape == LensShape::Capsule) {
    Place(*lens, {0.5f, 0.5f}, {0, 0}, {140, 320});
    // With the capsule lens the bar's own image becomes fully transparent, and its outline and
    // shadow fade with it, so only the lens is left to see.
    barImage->color.a = 0;
  } else {
    // The round lens sits 10 units in from the bar's left edge; at 56 units in a bar 66 high, it
    // leaves 5 above and 5 below.
    Place(*lens, {0, 0.5f}, {10, 0}, {56, 56});
  }
  if (const engine::Ref<engine::Image> image = lens->Get<engine::Image>()) image->Remove();
  const engine::Ref<engine::RawImage> lensImage = ComponentOf<engine::RawImage>(*lens);
  lensImage->color = {1, 1, 1, 1};
  lensImage->takesTaps = true;
  lensImage->texture = blurRenderTexture;
  // Half the shorter side makes the ends fully round: 56 by 56 gives 28, a circle, and 140 by 320
  // gives 70, a capsule.
  lensImage->radius = std::min(lens->Size().x, lens->Size().y) / 2;
  ApplyLensMaterial(*lensImage);
  // A finger neither hovers nor leaves a control selected, so of the lens's colours only these two can show.
  ComponentOf<engine::Button>(*lens)->SetTints({0.88f, 0.9f, 1, 0.92f}, {1, 1, 1, 0.4f});

  const engine::Ref<engine::Node> sheen = ChildOf(*lens, kSheen);
  // The sheen spans the full width and the upper half of the lens, with no size added to its
  // anchors. On the 56-unit lens that is 56 by 28.
  sheen->SetAnchors({0, 0.5f}, {1, 1});
  sheen->SetPivot({0.5f, 1});
  sheen->SetOffset({0, 0});
  sheen->SetExtraSize({0, 0});
  const engine::Ref<engine::Image> sheenImage = ComponentOf<engine::Image>(*sheen);
  sheenImage->color = {1, 1, 1, 0.1f};
  sheenImage->radius = lensImage->radius;  // A rectangle would show past the round lens.
  sheenImage->takesTaps = false;
  RemoveChild(*lens, "Label");
  // This waits until the lens and the sheen exist, so that they too move to the layer that the
  // capture camera masks out.
  bar->SetLayerOfTree(engine::Layer::Numbered(kOverlayLayer));
}

// The set value counts only above a floor, which the folder preset raises slightly. A setting of
// 0.05 gives 0.08, or 0.085 with the preset; 0.2 stays 0.2 in both cases.
float BlurGlassSceneSetup::Refraction() const {
  return std::max(iosRefraction, useFolderTilePreset ? kLeastFolderRefraction : kLeastRefraction);
}

// Settles which material the lens uses. One already on the lens can be kept untouched; otherwise
// the remembered material is preferred to the lens's own, and a new one is made only when neither
// choice leaves a material with the right shader. If the shader cannot be found, the lens stays as
// it is.
void BlurGlassSceneSetup::ApplyLensMaterial(engine::RawImage& lens) {
  const engine::Shader shader = engine::Shader::Find(kLensShader);
  if (!shader) return;
  if (preserveLensMaterialOverrides && Uses(lens.material, kLensShader)) {
    liquidLensMaterial = lens.material;
    // With the flag cleared, OnDisable leaves this material on the lens.
    _madeLensMaterial = false;
    return;
  }
  std::shared_ptr<engine::ShaderMaterial> material = liquidLensMaterial ? liquidLensMaterial : lens.material;
  if (!material || material->shader != shader) {
    material = std::make_shared<engine::ShaderMaterial>(shader);
    material->SetName(kLensMaterial);
    _madeLensMaterial = true;
  }
  const engine::Color tint = useFolderTilePreset ? folderTint : engine::Color{0.86f, 0.94f, 1, 1};
  // The tint's own alpha is ignored: it is always replaced by 0.18, for the folder tint too.
  material->SetColor("_Tint", tint.WithAlpha(0.18f));
  material->SetColor("_BorderColor", useFolderTilePreset ? folderBorder : engine::Color{1, 1, 1, 0.5f});
  material->SetFloat("_Refraction", Refraction());
  material->SetFloat("_Gloss", 0.24f);
  material->SetFloat("_CornerRadius", 0.49f);
  material->SetFloat("_ShapeMode", lensShape == LensShape::Capsule ? 1 : 0);
  material->SetFloat("_EdgeSoftness", 0.02f);
  material->SetVector("_Tilt", {simulatedTilt.x, simulatedTilt.y, 0, 0});
  liquidLensMaterial = material;
  lens.material = material;
}

// Runs on every late frame as well as at setup, so it must be cheap to repeat: the camera is
// reused and the texture is replaced only when its size changes. Without a main camera it does
// nothing.
void BlurGlassSceneSetup::SetUpBlurCapture() {
  if (!mainCamera) return;
  const engine::Vec2 screen = engine::ScreenSize();
  const engine::Vec2 size(BlurTextureSide(blurTextureScale, screen.x), BlurTextureSide(blurTextureScale, screen.y));
  // A turned or resized screen, or a new scale, changes the wanted size and so brings a new
  // texture. PushBlurTexture at the end hands it to the lens.
  if (!blurRenderTexture || blurRenderTexture->Size() != size) {
    blurRenderTexture = std::make_shared<engine::TargetTexture>(size);
    blurRenderTexture->SetName(kTexture);
  }
  const engine::Ref<engine::Node> node = ChildOf(GetNode(), kCaptureCamera);
  captureCamera = ComponentOf<engine::Camera>(*node);
  engine::Camera& capture = *captureCamera;
  // The copy comes first, and the lines after it then set what must differ from the main camera.
  // In the other order the copy could undo them.
  capture.CopySettings(*mainCamera);
  capture.cullingMask.Set(engine::Layer::Numbered(kOverlayLayer), false);
  capture.rendererIndex = engine::Camera::kBlurring;  // The lens shader bends and tints; the camera blurs.
  capture.target = blurRenderTexture;
  // The camera stays disabled because Capture calls Render on it directly.
  capture.SetEnabled(false);

  captureCanvasRefs.clear();
  // A blank name means no named canvas. The option governs only that one; the additional canvases
  // below are taken either way.
  if (includeCanvasBGInCapture && !engine::Trim(captureCanvasName).empty()) {
    if (const engine::Ref<engine::Node> named = engine::FindNode(captureCanvasName)) {
      if (const engine::Ref<engine::Canvas> canvas = named->Get<engine::Canvas>()) captureCanvasRefs.push_back(canvas);
    }
  }
  for (const engine::Ref<engine::Canvas>& canvas : additionalCaptureCanvases) {
    // Empty entries are dropped here because Capture uses the list without checking it, and a
    // canvas that is both named and listed goes in once.
    if (canvas && std::ranges::find(captureCanvasRefs, canvas) == captureCanvasRefs.end()) {
      captureCanvasRefs.push_back(canvas);
    }
  }
  PushBlurTexture();
}

// The order matters: the camera and texture are brought up to date, then drawn into, and the tilt
// is moved before the last push, so that the materials get this frame's tilt.
void BlurGlassSceneSetup::OnLateFrame() {
  SetUpBlurCapture();
  if (captureCamera) Capture();
  UpdateTilt();
  PushBlurTexture();
}

// For the length of one render the chosen canvases are drawn through the capture camera, and then
// each gets back its own mode, camera and plane distance.
void BlurGlassSceneSetup::Capture() {
  _recorded.clear();
  for (const engine::Ref<engine::Canvas>& canvas : captureCanvasRefs) {
    _recorded.push_back({canvas->Mode(), canvas->GetCamera(), canvas->planeDistance});
  }
  const auto restore = [this] {
    // Records and canvases are paired by index, so captureCanvasRefs must not change between the
    // recording and this loop. A canvas that has gone in the meantime is passed over.
    for (size_t index = 0; index < _recorded.size() && index < captureCanvasRefs.size(); ++index) {
      if (!captureCanvasRefs[index]) continue;
      engine::Canvas& canvas = *captureCanvasRefs[index];
      canvas.planeDistance = _recorded[index].planeDistance;
      canvas.SetCamera(_recorded[index].camera);
      canvas.SetMode(_recorded[index].mode);
    }
  };
  try {
    for (const engine::Ref<engine::Canvas>& canvas : captureCanvasRefs) {
      canvas->SetMode(engine::CanvasMode::Camera);
      canvas->SetCamera(captureCamera);
      canvas->planeDistance = 1;
    }
    captureCamera->Render();
  } catch (...) {
    // A failed render must restore the canvases too, or they would stay tied to the capture
    // camera. The exception then goes on to the caller.
    restore();
    throw;
  }
  restore();
}

void BlurGlassSceneSetup::UpdateTilt() {
  if (!animateTilt) {
    // Switching the animation off levels the glass at once, without easing.
    simulatedTilt = {0, 0};
    return;
  }
  const std::optional<engine::Vec3> gravity =
      useGyroTilt ? engine::PhoneService<engine::ITiltSensor>().Gravity() : std::nullopt;
  const auto time = static_cast<float>(engine::RealTime());
  // Without a gravity reading the goal sways by itself, within 0.3 either way on each axis. With
  // one, the reading is scaled, so 0.5 on x becomes 0.6.
  const engine::Vec2 goal = gravity ? engine::Vec2(gravity->x, gravity->y) * kGyroReach
                                    : engine::Vec2(std::sin(time * 1.1f), std::cos(time * 0.95f)) * kTiltReach;
  // Each frame covers a share of the remaining distance, eight times the frame's length in
  // seconds: about 0.13 at 60 frames a second. The clamp keeps a frame longer than 0.125 s from
  // overshooting the goal.
  simulatedTilt += (goal - simulatedTilt) * std::clamp(engine::RealDeltaTime() * kTiltFollow, 0.f, 1.f);
}

void BlurGlassSceneSetup::PushBlurTexture() {
  // There is nothing to update until setup has found the bar and made a texture, or after
  // OnDisable has dropped both.
  if (!glassCardRect || !blurRenderTexture) return;
  const engine::Vec4 tilt(simulatedTilt.x, simulatedTilt.y, 0, 0);
  for (const engine::Ref<engine::Image>& glass : glassCardRect->GetAllInTree<engine::Image>(engine::Search::All)) {
    if (!Uses(glass->material, kButtonShader)) continue;
    glass->material->SetTexture("_SceneTex", blurRenderTexture);
    glass->material->SetFloat("_Refraction", Refraction());
    glass->material->SetVector("_Tilt", tilt);
  }
  for (const engine::Ref<engine::RawImage>& glass :
       glassCardRect->GetAllInTree<engine::RawImage>(engine::Search::All)) {
    if (!Uses(glass->material, kLensShader)) continue;
    glass->texture = blurRenderTexture;
    // Without this option the lens keeps the refraction its material already has, whereas the
    // button glass above is always overwritten.
    if (syncRefractionFromScript) glass->material->SetFloat("_Refraction", Refraction());
    glass->material->SetVector("_Tilt", tilt);
  }
  const engine::Ref<engine::Node> lens = glassCardRect->Find(kLens);
  const engine::Ref<engine::RawImage> image = lens ? lens->Get<engine::RawImage>() : nullptr;
  if (!image) return;
  // The named lens gets the texture whatever shader its material uses.
  image->texture = blurRenderTexture;
  // The lens shows the part of the blurred screen that lies behind it.
  const engine::Rect behind = lens->WorldRect();
  // A floor of one pixel keeps the divisions below from dividing by zero.
  const engine::Vec2 screen = glm::max(engine::ScreenSize(), 1.f);
  // Offset and tiling are shares of the screen. A lens from (100, 200) to (156, 256) on a screen
  // of 1000 by 2000 gets offset (0.1, 0.1) and tiling (0.056, 0.028).
  image->offset = behind.min / screen;
  image->tiling = behind.Size() / screen;
}

// The bar and the lens stay in the tree; only what the capture made is let go. A later
// EnsureSceneSetup finds the bar by name and links it up again.
void BlurGlassSceneSetup::OnDisable() {
  if (captureCamera) engine::Destroy(engine::Ref<engine::Node>(&captureCamera->GetNode()));
  captureCamera = {};
  blurRenderTexture.reset();
  if (glassCardRect) {
    if (const engine::Ref<engine::Node> lens = glassCardRect->Find(kLens)) {
      if (const engine::Ref<engine::RawImage> image = lens->Get<engine::RawImage>()) {
        image->texture.reset();
        // Only a material made here is taken off the lens, and only if the lens still carries it.
        if (_madeLensMaterial && image->material == liquidLensMaterial) image->material.reset();
      }
    }
  }
  liquidLensMaterial.reset();  // One that the scene gave is only forgotten.
  _madeLensMaterial = false;
  glassCardRect = {};
}

void LightRotate::Describe(engine::Schema<LightRotate>& schema) {
  schema.Field("speed", &LightRotate::speed);
  schema.Field("lightBool", &LightRotate::lightBool);
  schema.Field("snowBool", &LightRotate::snowBool);
}

// The turn follows the frame's length, so the speed does not depend on the frame rate: a speed of
// 30 over 0.02 s adds 0.6. Both flags may be set, which turns both axes by the same amount; with
// neither, the rotation is unchanged.
void LightRotate::OnFrame() {
  const float turn = speed * engine::DeltaTime();
  engine::Node& node = GetNode();
  engine::Vec3 rotation = node.Rotation();
  if (lightBool) rotation.y += turn;
  if (snowBool) rotation.z += turn;
  node.SetRotation(rotation);
}

}  // namespace game
