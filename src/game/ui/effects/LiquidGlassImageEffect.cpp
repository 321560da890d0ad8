/*
 * Gives UI images a glass look by drawing the canvases behind them into one shared texture, which
 * is handed to the panes' materials. An enabled pane is listed in a shared capture state; its
 * late-frame step resolves a material, books one end-of-frame capture on behalf of all panes and
 * writes its own settings to the material. The capture lends the canvases to its own camera,
 * renders, puts them back and then has the running panes pick up the texture. When the last
 * running pane stops, the camera and texture are released.
 */
#include "game/ui/effects/LiquidGlassImageEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/base/Time.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Phone.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/ShaderMaterial.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr const char* kShaderName = "UI/LiquidGlassSprite";
constexpr const char* kDefaultMaterial = "MaterialLiquidGlass/UI_LiquidGlassSprite";
constexpr const char* kRuntimeMaterial = "UI_LiquidGlassSprite_Runtime";
constexpr const char* kCaptureCameraName = "LiquidGlassCaptureCamera";
constexpr const char* kCaptureTextureName = "LiquidGlassImageRT";
constexpr float kLeastScale = 0.25f;
constexpr float kMostScale = 1;
constexpr float kSmallestSide = 64;
constexpr float kCaptureDepth = -100;
constexpr float kCapturePlaneDistance = 1;
constexpr float kNearPlaneScaleFloor = 0.0001f;
constexpr float kGyroReach = 1.2f;
constexpr float kSwayReach = 0.25f;
constexpr float kTiltFollow = 8;

// Compares by shader name, so a copy of a glass material counts as well. Null gives false.
bool UsesGlassShader(const std::shared_ptr<engine::ShaderMaterial>& material) {
  return material && material->shader.Name() == kShaderName;
}

// Neither side goes below 1, so a screen reported as 0 by 0 gives a 1 by 1 rect, which `IsUsable`
// still turns down.
engine::Rect FullScreen() {
  const engine::Vec2 screen = glm::max(engine::ScreenSize(), 1.f);
  return {{0, 0}, screen};
}

/// Where a root canvas draws, in screen pixels.
engine::Rect PixelRectOf(const engine::Canvas& canvas) {
  if (canvas.Mode() == engine::CanvasMode::Camera && canvas.GetCamera()) {
    return {{0, 0}, canvas.GetCamera()->PixelSize()};
  }
  return FullScreen();
}

engine::Canvas* RootCanvasOf(const engine::Canvas& canvas) { return engine::Canvas::RootOf(canvas.GetNode()); }

// The clamp keeps the number within the 32 layers that a mask can hold: 40 becomes 31 and -5
// becomes 0.
engine::Layer OverlayLayerOf(const LiquidGlassImageEffect& effect) {
  return engine::Layer::Numbered(std::clamp(effect.overlayLayer, 0, 31));
}

}  // namespace

// Both sides must be strictly greater than 1, so the 1 by 1 result of `FullScreen` on an empty
// screen does not pass.
bool IsUsable(const engine::Rect& rect) { return rect.Size().x > 1 && rect.Size().y > 1; }

// A rect that is not usable adds nothing, so a union can start from an empty one. If neither is
// usable the result is `b` as it stands, and the caller has to check it. Example: (0, 0)-(100,
// 100) with (50, -20)-(200, 80) gives (0, -20)-(200, 100).
engine::Rect UnionOfUsable(const engine::Rect& a, const engine::Rect& b) {
  if (!IsUsable(a)) return b;
  if (!IsUsable(b)) return a;
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// One texture serves all panes, so the most demanding one sets the scale. Each value is clamped to
// 0.25..1 first: {0.3, 2} gives 1, {0.1} gives 0.25, and an empty list gives 0.25 too.
float SharedCaptureScale(std::span<const float> scales) {
  float largest = kLeastScale;
  for (const float scale : scales) largest = std::max(largest, std::clamp(scale, kLeastScale, kMostScale));
  return largest;
}

// Each side is rounded to whole pixels before and after scaling, and the floor of 64 comes last.
// At scale 0.25 a rect of 1080 by 200 gives 270 by 64, because 50 is below the floor. The sides
// are treated separately, so the floor can change the proportions.
engine::Vec2 CaptureTextureSize(engine::Vec2 rectSize, float scale) {
  const auto side = [scale](float length) {
    const float whole = std::max(std::nearbyint(length), 1.f);
    return std::max(std::nearbyint(scale * whole), kSmallestSide);
  };
  return {side(rectSize.x), side(rectSize.y)};
}

/// What a capture changed on a canvas, to put it back.
struct CanvasSnapshot {
  engine::CanvasMode renderMode;
  engine::Ref<engine::Camera> camera;
  float planeDistance;
  float scaleFactor;
};

/// What all glass panes of the run share: one capture texture, one camera, at most one capture a frame.
struct LiquidGlassCapture {
  static LiquidGlassCapture& Shared() { return engine::Get<LiquidGlassCapture>(); }

  /// Those that run, in the order in which they were enabled.
  std::vector<LiquidGlassImageEffect*> Running() const {
    std::vector<LiquidGlassImageEffect*> running;
    for (const engine::Ref<LiquidGlassImageEffect>& effect : activeEffects) {
      if (effect && effect->IsRunning()) running.push_back(effect.Get());
    }
    return running;
  }

  // The first running pane that can name a camera wins. A pane without a `sourceCamera` falls back
  // to the main camera, so a later pane's `sourceCamera` counts only if those before it found no
  // camera at all.
  engine::Ref<engine::Camera> BaseCaptureCamera() const {
    for (LiquidGlassImageEffect* effect : Running()) {
      if (engine::Ref<engine::Camera> camera = effect->BaseCamera()) return camera;
    }
    return engine::Camera::Main();
  }

  bool WantsMainView() const {
    return std::ranges::any_of(Running(), [](const auto* effect) { return effect->includeMainCameraView; });
  }

  // With the main view wanted, the rect is the base camera's whole picture, so that UI and scene
  // line up. Otherwise it is the union of the rects of the panes' background canvases. Whatever is
  // not usable falls through to the full screen, so a later division or texture size does not
  // start from an empty rect.
  engine::Rect CaptureRect() const {
    const std::vector<LiquidGlassImageEffect*> running = Running();
    if (WantsMainView()) {
      if (const engine::Ref<engine::Camera> camera = BaseCaptureCamera()) {
        const engine::Rect view{{0, 0}, camera->PixelSize()};
        if (IsUsable(view)) return view;
      }
    }
    if (running.empty()) return FullScreen();
    engine::Rect united{};
    for (LiquidGlassImageEffect* effect : running) united = UnionOfUsable(united, effect->BackgroundRect());
    return IsUsable(united) ? united : FullScreen();
  }

  // The layers of the running panes are taken out so that the glass is not drawn into its own
  // background. With the main view, the base camera's mask narrows the result further: a layer
  // which that camera hides stays hidden.
  engine::LayerMask CullingMask(bool withMainView, const engine::Ref<engine::Camera>& base) const {
    engine::LayerMask mask = engine::LayerMask::All();
    for (LiquidGlassImageEffect* effect : Running()) mask.Set(OverlayLayerOf(*effect), false);
    return withMainView && base ? mask & base->cullingMask : mask;
  }

  // Reads `captureRect`, so that must be set first. Example: a rect of 1920 by 1080 with a largest
  // scale of 0.5 gives a texture of 960 by 540.
  void EnsureTextureAndCamera() {
    std::vector<float> scales;
    for (LiquidGlassImageEffect* effect : Running()) scales.push_back(effect->captureScale);
    const engine::Vec2 size = CaptureTextureSize(captureRect.Size(), SharedCaptureScale(scales));
    const engine::Ref<engine::Camera> base = BaseCaptureCamera();
    // The texture is made anew only when its size or the base camera changes. `textureCamera` is a
    // bare pointer used for this comparison alone and is not dereferenced. After a replacement the
    // materials still hold the old texture until `SyncMaterial` runs, which `CaptureAtEndOfFrame`
    // sees to.
    if (!texture || texture->Size() != size || textureCamera != base.Get()) {
      texture = std::make_shared<engine::TargetTexture>(size);
      texture->SetName(kCaptureTextureName);
      textureCamera = base.Get();
    }
    if (!camera) {
      const engine::Ref<engine::Node> node = engine::Node::Create(kCaptureCameraName);
      camera = node->Add<engine::Camera>();
    }
    // The picture is drawn by the explicit `Render` in `Perform`. The mask set here rests on the
    // `useMainView` of the previous capture; `ConfigureCamera` sets it again once the flag has
    // been decided for this one.
    camera->SetEnabled(false);
    camera->target = texture;
    camera->background = {0, 0, 0, 0};
    camera->cullingMask = CullingMask(useMainView, base);
  }

  /// Draws the canvases behind the panes into the capture texture, once.
  void Perform(LiquidGlassImageEffect& performer) {
    captureRect = CaptureRect();
    EnsureTextureAndCamera();
    performer.RebuildCanvasList();
    // An empty list only warns. The capture goes on, since other panes may bring canvases of their
    // own and the main view may be wanted.
    if (performer.captureCanvasRefs.empty()) {
      engine::LogWarning(
          "[LiquidGlass] No capture canvases on '{}'. Add canvases to Additional Capture Canvases for this Image.",
          performer.GetNode().Name());
    }
    captureInProgress = true;
    try {
      SwitchCanvasesOver();
      camera->Render();
    } catch (...) {
      // Without this, an exception from the switch or the render would leave the canvases bound to
      // the capture camera. They are put back first, and the exception then travels on to the
      // caller.
      RestoreCanvases();
      captureInProgress = false;
      throw;
    }
    RestoreCanvases();
    captureInProgress = false;
  }

  // Moves the canvases of all running panes over to the capture camera. The order matters:
  // restore, collect, measure, snapshot, change.
  void SwitchCanvasesOver() {
    // Anything still switched over goes back first, or the new snapshots would record the
    // capture's own camera and mode as the state to return to.
    RestoreCanvases();
    std::vector<engine::Ref<engine::Canvas>> collected;
    for (LiquidGlassImageEffect* effect : Running()) {
      effect->RebuildCanvasList();
      for (const engine::Ref<engine::Canvas>& canvas : effect->captureCanvasRefs) {
        // Several panes often share a background canvas; it is switched over once, at the place
        // where it was first met.
        if (std::ranges::find(collected, canvas) == collected.end()) collected.push_back(canvas);
      }
    }
    // Measured while the canvases still have their own modes. After the switch, `PixelRectOf`
    // would find the capture camera on them and return that camera's size.
    captureRect = CaptureRect();
    const engine::Ref<engine::Camera> base = BaseCaptureCamera();
    // True only if some pane asks for the main view and there is a camera to copy, so
    // `ConfigureCamera` may dereference `base` whenever the flag is set.
    useMainView = WantsMainView() && base;
    for (const engine::Ref<engine::Canvas>& canvas : collected) {
      if (std::ranges::find(snapshots, canvas, &Snapshot::first) == snapshots.end()) {
        // The state has to be recorded before the three changes below overwrite it.
        snapshots.emplace_back(canvas, CanvasSnapshot{.renderMode = canvas->Mode(),
                                                      .camera = canvas->GetCamera(),
                                                      .planeDistance = canvas->planeDistance,
                                                      .scaleFactor = canvas->ScaleFactor()});
      }
      canvas->planeDistance = kCapturePlaneDistance;
      canvas->SetCamera(camera);
      canvas->SetMode(engine::CanvasMode::Camera);
    }
    const engine::Canvas* firstRoot = collected.empty() ? nullptr : RootCanvasOf(*collected.front());
    ConfigureCamera(base, firstRoot);
  }

  // Chooses between two set-ups: a twin of the base camera at the same position and rotation, or a
  // plain transparent camera at the origin that sees just the canvases. `root` may be null, and
  // `base` may be null when `useMainView` is false.
  void ConfigureCamera(const engine::Ref<engine::Camera>& base, const engine::Canvas* root) {
    engine::Camera& capture = *camera;
    if (useMainView) {
      capture.CopySettings(*base);
      capture.GetNode().SetWorldPosition(base->GetNode().WorldPosition());
      capture.GetNode().SetRotation(base->GetNode().Rotation());
    } else {
      capture.clears = true;
      capture.background = {0, 0, 0, 0};
      capture.rendererIndex = engine::Camera::kPlain;
      capture.postProcessing = false;
      capture.GetNode().SetWorldPosition({0, 0, 0});
      capture.GetNode().SetRotation({0, 0, 0});
      const float height = captureRect.Size().y > 1 ? captureRect.Size().y : engine::ScreenSize().y;
      // The orthographic size is half the picture's height in canvas units. A height of 1920 with
      // a canvas scale of 2 gives 1920 * 0.5 / 2 = 480. The floor keeps a scale factor of 0 from
      // causing a division by zero; without a root canvas the scale is 1.
      const float scale = root ? std::max(root->ScaleFactor(), kNearPlaneScaleFloor) : 1;
      capture.orthographicSize = height * 0.5f / scale;
    }
    // These come after both branches because `CopySettings` has just taken over the base camera's
    // settings; the capture needs its own target, depth and mask in either case.
    capture.SetEnabled(false);
    capture.target = texture;
    capture.depth = kCaptureDepth;
    capture.cullingMask = CullingMask(useMainView, base);
    const std::vector<LiquidGlassImageEffect*> running = Running();
    // There is one camera for all panes, so the first running pane's setting decides for everyone.
    // No inversion means a flipped picture, and `SyncMaterial` tells the shader the same with
    // `_CaptureFlipY` at 1.
    capture.flipsVertically = running.empty() || !running.front()->invertCaptureFlipY;
  }

  // Puts the recorded state back and forgets it, so a second call does nothing. A canvas destroyed
  // in the meantime is passed over.
  void RestoreCanvases() {
    if (snapshots.empty()) return;
    for (const auto& [canvas, snapshot] : snapshots) {
      if (!canvas) continue;
      canvas->planeDistance = snapshot.planeDistance;
      canvas->SetCamera(snapshot.camera);
      canvas->SetMode(snapshot.renderMode);
    }
    snapshots.clear();
  }

  /// After the last pane stops.
  void Release() {
    RestoreCanvases();
    // The canvases are put back before the camera's node is destroyed, so none is left pointing to
    // it. The default material and its load flag are kept for panes enabled later.
    if (camera) engine::Destroy(engine::Ref<engine::Node>(&camera->GetNode()));
    camera = {};
    texture.reset();
    textureCamera = nullptr;
    lastCaptureFrame = -1;
    pending = false;
    host = {};
  }

  using Snapshot = std::pair<engine::Ref<engine::Canvas>, CanvasSnapshot>;

  // Holds the panes from `OnEnable` to `OnDisable`, without duplicates. Entries may be dead or not
  // running, so go through `Running`.
  std::vector<engine::Ref<LiquidGlassImageEffect>> activeEffects;
  // Filled only between `SwitchCanvasesOver` and `RestoreCanvases`; an entry means that its canvas
  // is on loan to the capture camera.
  std::vector<Snapshot> snapshots;
  std::shared_ptr<engine::TargetTexture> texture;
  /// The base camera that the texture was made for.
  const engine::Camera* textureCamera = nullptr;
  engine::Ref<engine::Camera> camera;
  std::int64_t lastCaptureFrame = -1;
  bool captureInProgress = false;
  std::shared_ptr<engine::ShaderMaterial> defaultMaterial;
  // Set before the first load, whatever its outcome, so a missing default material is looked up
  // and reported once and not again by each pane in each frame.
  bool defaultMaterialLoadAttempted = false;
  // The pixel rect that the texture covers. `ModifyVertices` maps against it, and starting with
  // the full screen gives it something to map against before the first capture.
  engine::Rect captureRect = FullScreen();
  bool useMainView = false;
  /// An end-of-frame capture is waiting, in a routine of `host`.
  bool pending = false;
  engine::Ref<LiquidGlassImageEffect> host;
};

REGISTER_COMPONENT(LiquidGlassImageEffect);

namespace {

/// The shader's names of the values that a pane hands on as they are.
constexpr std::pair<const char*, float LiquidGlassImageEffect::*> kShaderValues[] = {
    {"_BorderWidth", &LiquidGlassImageEffect::BorderWidth},
    {"_BorderMode", &LiquidGlassImageEffect::BorderMode},
    {"_Refraction", &LiquidGlassImageEffect::Reflaction},
    {"_BlurStrength", &LiquidGlassImageEffect::BlurStrenght},
    {"_Gloss", &LiquidGlassImageEffect::Gloss},
    {"_Preset", &LiquidGlassImageEffect::Present},
    {"_UltraSoft", &LiquidGlassImageEffect::UltraSoft},
    {"_DistortionScale", &LiquidGlassImageEffect::DistortionScale},
    {"_EdgeDistortionOnly", &LiquidGlassImageEffect::EdgeDistortion},
    {"_EdgeBandWidth", &LiquidGlassImageEffect::EdgeBand},
};

}  // namespace

// The names are spelled as the members are. Some differ from the shader's: "Reflaction" reaches it
// as `_Refraction` and "Present" as `_Preset`, by way of `kShaderValues`.
void LiquidGlassImageEffect::Describe(engine::Schema<LiquidGlassImageEffect>& schema) {
  using Self = LiquidGlassImageEffect;
  schema.Field("sourceCamera", &Self::sourceCamera);
  schema.Field("liquidGlassMaterial", &Self::liquidGlassMaterial);
  schema.Field("liquidGlassShader", &Self::liquidGlassShader);
  schema.Field("useUniqueMaterialInstance", &Self::useUniqueMaterialInstance);
  schema.Field("blurToggle", &Self::blurToggle);
  schema.Field("captureScale", &Self::captureScale);
  schema.Field("animateTilt", &Self::animateTilt);
  schema.Field("useGyroTilt", &Self::useGyroTilt);
  schema.Field("autoAssignOverlayLayer", &Self::autoAssignOverlayLayer);
  schema.Field("overlayLayer", &Self::overlayLayer);
  schema.Field("includeCanvasBGInCapture", &Self::includeCanvasBGInCapture);
  schema.Field("captureCanvasName", &Self::captureCanvasName);
  schema.Field("additionalCaptureCanvases", &Self::additionalCaptureCanvases);
  schema.Field("autoDiscoverBackgroundCanvases", &Self::autoDiscoverBackgroundCanvases);
  schema.Field("includeMainCameraView", &Self::includeMainCameraView);
  schema.Field("invertCaptureFlipY", &Self::invertCaptureFlipY);
  schema.Field("GlassTint", &Self::GlassTint);
  schema.Field("BorderColor", &Self::BorderColor);
  schema.Field("BorderWidth", &Self::BorderWidth);
  schema.Field("BorderMode", &Self::BorderMode);
  schema.Field("Reflaction", &Self::Reflaction);
  schema.Field("BlurStrenght", &Self::BlurStrenght);
  schema.Field("Gloss", &Self::Gloss);
  schema.Field("Present", &Self::Present);
  schema.Field("UltraSoft", &Self::UltraSoft);
  schema.Field("DistortionScale", &Self::DistortionScale);
  schema.Field("EdgeDistortion", &Self::EdgeDistortion);
  schema.Field("EdgeBand", &Self::EdgeBand);
  schema.Handler("SetBlurEnabled", &Self::SetBlurEnabled);
  schema.Handler("ToggleBlur", &Self::ToggleBlur);
  schema.Handler("MakeUniqueMaterialInstance", &Self::MakeUniqueMaterialInstance);
}

void LiquidGlassImageEffect::SetBlurEnabled(bool enabled) {
  blurToggle = enabled;
  SyncMaterial();
}

void LiquidGlassImageEffect::ToggleBlur() { SetBlurEnabled(!blurToggle); }

// Harmless at any time, as it does nothing when no canvas is on loan. Losing focus, pausing and
// destroying a pane all come here, and it acts on the canvases of all panes, not just this one's.
void LiquidGlassImageEffect::ForceRestoreAllCanvases() { LiquidGlassCapture::Shared().RestoreCanvases(); }

// Copies the assigned material or, failing that, the one on the image; with neither it changes
// nothing. A copy is made on each call, even if the pane already has one.
void LiquidGlassImageEffect::MakeUniqueMaterialInstance() {
  if (!targetImage) targetImage = GetNode().Get<engine::Image>();
  const std::shared_ptr<engine::ShaderMaterial> source =
      liquidGlassMaterial ? liquidGlassMaterial : (targetImage ? targetImage->material : nullptr);
  if (!source) return;
  // Must be set along with the copy, or the next `ResolveMaterial` would go back to the shared
  // material.
  useUniqueMaterialInstance = true;
  UseCopyOf(source);
  if (targetImage) targetImage->material = runtimeMaterial;
}

void LiquidGlassImageEffect::OnEnable() {
  targetImage = GetNode().Get<engine::Image>();
  LiquidGlassCapture& shared = LiquidGlassCapture::Shared();
  std::erase_if(shared.activeEffects, [](const auto& effect) { return !effect; });
  if (std::ranges::find(shared.activeEffects, this, &engine::Ref<LiquidGlassImageEffect>::Get) ==
      shared.activeEffects.end()) {
    shared.activeEffects.emplace_back(this);
  }
  SetUp();
}

void LiquidGlassImageEffect::OnDisable() {
  LiquidGlassCapture& shared = LiquidGlassCapture::Shared();
  // A capture that this pane was to make at the end of the frame dies with its routine; another pane takes it up.
  if (shared.host.Get() == this) {
    shared.pending = false;
    shared.host = {};
  }
  // The pane removes itself before `Running` is asked below, so it cannot count as the one that
  // keeps the shared camera and texture alive.
  std::erase_if(shared.activeEffects, [this](const auto& effect) { return !effect || effect.Get() == this; });
  if (ownsRuntimeMaterial) {
    // Only the pane's own copy is taken off the image. A material that someone else has put there,
    // or a shared one, stays.
    if (targetImage && targetImage->material == runtimeMaterial) targetImage->material.reset();
    runtimeMaterial.reset();
    ownsRuntimeMaterial = false;
  }
  if (shared.Running().empty()) shared.Release();
}

void LiquidGlassImageEffect::OnDestroy() { ForceRestoreAllCanvases(); }

void LiquidGlassImageEffect::OnPause(bool paused) {
  if (paused) ForceRestoreAllCanvases();
}

void LiquidGlassImageEffect::OnFocus(bool focused) {
  if (!focused) ForceRestoreAllCanvases();
}

// Runs for each pane, yet the first one to get here books the capture for all: the others find
// `pending` set. The material is synced again after `UpdateTilt`, because the sync inside `SetUp`
// still had the tilt of the frame before.
void LiquidGlassImageEffect::OnLateFrame() {
  SetUp();
  LiquidGlassCapture& shared = LiquidGlassCapture::Shared();
  const std::vector<LiquidGlassImageEffect*> running = shared.Running();
  if (!running.empty() && shared.lastCaptureFrame != engine::FrameNumber() && !shared.pending) {
    shared.pending = true;
    shared.host = running.front();
    running.front()->CaptureAtEndOfFrame();
  }
  UpdateTilt();
  SyncMaterial();
}

// Waits for the end of the frame and then captures for all panes. The list is read afresh after
// the wait, since panes may have stopped meanwhile; the performer is whoever is first now, not
// necessarily the host.
engine::Routine LiquidGlassImageEffect::CaptureAtEndOfFrame() {
  co_await engine::EndOfFrame();
  LiquidGlassCapture& shared = LiquidGlassCapture::Shared();
  // Cleared ahead of the early exit below; otherwise a capture that is skipped would block the
  // booking of later ones.
  shared.pending = false;
  shared.host = {};
  const std::vector<LiquidGlassImageEffect*> running = shared.Running();
  if (running.empty() || shared.lastCaptureFrame == engine::FrameNumber()) co_return;
  // Noted before the work starts, so a capture that throws is not tried again in the same frame.
  shared.lastCaptureFrame = engine::FrameNumber();
  shared.Perform(*running.front());
  // The capture may have made a new texture, and this hands it to the materials of all running
  // panes.
  for (LiquidGlassImageEffect* effect : shared.Running()) effect->SyncMaterial();
}

void LiquidGlassImageEffect::SetUp() {
  if (!targetImage) targetImage = GetNode().Get<engine::Image>();
  if (!targetImage) return;
  // An `overlayLayer` outside 0..31 leaves the node on the layer it has.
  if (autoAssignOverlayLayer && overlayLayer >= 0 && overlayLayer <= 31) {
    GetNode().SetLayer(engine::Layer::Numbered(overlayLayer));
  }
  ResolveMaterial();
  if (runtimeMaterial) SyncMaterial();
}

// Settles which material the pane writes to. The sources in order are the assigned material, the
// built-in default, a glass material already on the image, and last a new one made from the
// shader. `targetImage` must not be null; `SetUp` checks that. This runs each late frame, so a
// settled state has to pass through without making anything.
void LiquidGlassImageEffect::ResolveMaterial() {
  LiquidGlassCapture& shared = LiquidGlassCapture::Shared();
  if (!liquidGlassMaterial && !shared.defaultMaterialLoadAttempted) {
    shared.defaultMaterialLoadAttempted = true;
    shared.defaultMaterial = engine::Library().BuiltIn<engine::ShaderMaterial>(kDefaultMaterial);
    if (!shared.defaultMaterial) engine::LogWarning("[LiquidGlass] There is no material at \"{}\"", kDefaultMaterial);
  }
  if (!liquidGlassMaterial && shared.defaultMaterial) {
    liquidGlassMaterial = shared.defaultMaterial;
    if (!liquidGlassShader && UsesGlassShader(liquidGlassMaterial)) liquidGlassShader = liquidGlassMaterial->shader;
  }
  if (!liquidGlassMaterial && UsesGlassShader(targetImage->material) && targetImage->material != runtimeMaterial) {
    liquidGlassMaterial = targetImage->material;
  }
  if (liquidGlassMaterial) {
    // Without a copy of its own the pane writes straight into the assigned material, so panes that
    // share it show the values written last.
    if (!useUniqueMaterialInstance) {
      if (ownsRuntimeMaterial) runtimeMaterial.reset();
      runtimeMaterial = liquidGlassMaterial;
      // A copy is made when the pane owns none or when the assigned material has another shader.
      // Otherwise the present copy is kept, which spares an allocation in each frame.
      ownsRuntimeMaterial = false;
    } else if (!ownsRuntimeMaterial || !runtimeMaterial || runtimeMaterial->shader != liquidGlassMaterial->shader) {
      UseCopyOf(liquidGlassMaterial);
    }
    return;
  }
  if (UsesGlassShader(runtimeMaterial)) return;
  engine::Shader shader;
  if (liquidGlassShader.Name() == kShaderName) {
    shader = liquidGlassShader;
  } else {
    shader = engine::Shader::Find(kShaderName);
  }
  if (!shader) {
    engine::LogError("[LiquidGlass] There is no shader \"{}\": assign a glass material or shader to '{}'", kShaderName,
                     GetNode().Name());
    return;
  }
  runtimeMaterial = std::make_shared<engine::ShaderMaterial>(shader);
  runtimeMaterial->SetName(kRuntimeMaterial);
  ownsRuntimeMaterial = true;
  // Entered as the assigned material too, so the next call takes the branch above and finds a copy
  // with the same shader, and does not build another.
  liquidGlassMaterial = runtimeMaterial;
}

// The name tells copies apart: a material "Glass" on a node "Bar" becomes "Glass_Instance_Bar".
// The flag lets `OnDisable` know that the copy is the pane's to drop.
void LiquidGlassImageEffect::UseCopyOf(const std::shared_ptr<engine::ShaderMaterial>& source) {
  auto copy = std::make_shared<engine::ShaderMaterial>(*source);
  copy->SetName(source->Name() + "_Instance_" + GetNode().Name());
  runtimeMaterial = std::move(copy);
  ownsRuntimeMaterial = true;
}

// Writes the pane's current settings to its material and puts that on the image if it is not there
// yet. It does nothing until a material is resolved, and leaves `_SceneTex` alone until a first
// capture has made the texture.
void LiquidGlassImageEffect::SyncMaterial() {
  if (!runtimeMaterial) return;
  engine::ShaderMaterial& material = *runtimeMaterial;
  const LiquidGlassCapture& shared = LiquidGlassCapture::Shared();
  if (shared.texture) {
    material.SetTexture("_SceneTex", shared.texture);
    if (material.HasProperty("_CaptureFlipY")) material.SetFloat("_CaptureFlipY", invertCaptureFlipY ? 0 : 1);
  }
  material.SetVector("_Tilt", {tilt.x, tilt.y, 0, 0});
  if (material.HasProperty("_BlurEnabled")) material.SetFloat("_BlurEnabled", blurToggle ? 1 : 0);
  material.SetColor("_Tint", GlassTint);
  material.SetColor("_BorderColor", BorderColor);
  for (const auto& [property, value] : kShaderValues) material.SetFloat(property, this->*value);
  if (targetImage && targetImage->material != runtimeMaterial) targetImage->material = runtimeMaterial;
}

void LiquidGlassImageEffect::UpdateTilt() {
  if (!animateTilt) {
    // Switching the tilt off levels the pane at once, without easing back.
    tilt = {0, 0};
    return;
  }
  engine::Vec2 goal;
  // No reading, whether the sensor is not wanted or gives nothing, falls back to the slow sway.
  // Its two axes run at different rates, so the motion does not simply trace the same loop.
  const std::optional<engine::Vec3> gravity =
      useGyroTilt ? engine::PhoneService<engine::ITiltSensor>().Gravity() : std::nullopt;
  if (gravity) {
    goal = engine::Vec2(gravity->x, gravity->y) * kGyroReach;
  } else {
    const auto time = static_cast<float>(engine::RealTime());
    goal = {std::sin(time * 1.1f) * kSwayReach, std::cos(time * 0.95f) * kSwayReach};
  }
  // Covers a share of the remaining way that grows with the frame time: 1/60 s gives 8/60, about
  // 13 percent. From 0.125 s on the share is capped at 1, so a long frame lands on the goal and
  // does not overshoot it.
  tilt += (goal - tilt) * std::clamp(engine::RealDeltaTime() * kTiltFollow, 0.f, 1.f);
}

// Gives each vertex its place in the captured picture as `uv2`. With a rect of (0, 0)-(1080,
// 1920), a vertex at (540, 480) gets (0.5, 0.25); one outside the rect falls outside 0..1. If the
// root canvas is missing or not an overlay, `uv2` is zero.
void LiquidGlassImageEffect::ModifyVertices(std::span<engine::Vertex> vertices) const {
  const engine::Canvas* root = targetImage ? engine::Canvas::RootOf(targetImage->GetNode()) : nullptr;
  if (!root || !root->IsOverlay()) {
    for (engine::Vertex& vertex : vertices) vertex.uv2 = {0, 0};
    return;
  }
  const LiquidGlassCapture& shared = LiquidGlassCapture::Shared();
  const engine::Rect rect = IsUsable(shared.captureRect) ? shared.captureRect : BackgroundRect();
  const engine::Vec2 size = glm::max(rect.Size(), 1.f);
  for (engine::Vertex& vertex : vertices) vertex.uv2 = (vertex.position - rect.min) / size;
}

engine::Canvas* LiquidGlassImageEffect::OwnCanvas() const {
  return targetImage ? engine::Canvas::RootOf(targetImage->GetNode()) : engine::Canvas::RootOf(GetNode());
}

void LiquidGlassImageEffect::RebuildCanvasList() { captureCanvasRefs = CaptureCanvases(); }

// Lists the canvases to capture, without nulls or duplicates: the named one, then the additional
// ones, then those discovered. The order counts, because `BackgroundCanvas` and the camera's scale
// go by the first entry.
std::vector<engine::Ref<engine::Canvas>> LiquidGlassImageEffect::CaptureCanvases() const {
  std::vector<engine::Ref<engine::Canvas>> canvases;
  const engine::Canvas* own = OwnCanvas();
  const auto add = [&](const engine::Ref<engine::Canvas>& canvas) {
    if (canvas && std::ranges::find(canvases, canvas) == canvases.end()) canvases.push_back(canvas);
  };
  if (includeCanvasBGInCapture && !engine::Trim(captureCanvasName).empty()) {
    if (const engine::Ref<engine::Node> named = engine::FindNode(captureCanvasName)) {
      const engine::Ref<engine::Canvas> canvas = named->Get<engine::Canvas>();
      if (canvas.Get() != own) add(canvas);
    }
  }
  for (const engine::Ref<engine::Canvas>& canvas : additionalCaptureCanvases) add(canvas);
  if (!autoDiscoverBackgroundCanvases) return canvases;
  for (const engine::Ref<engine::Canvas>& canvas : engine::FindComponents<engine::Canvas>()) {
    // Discovery takes running root canvases other than the pane's own, and none in world mode. A
    // nested canvas is left out because its root differs from itself.
    if (!canvas->IsRunning() || canvas.Get() == own || RootCanvasOf(*canvas) != canvas.Get() ||
        canvas->Mode() == engine::CanvasMode::World) {
      continue;
    }
    // Only what lies behind the pane belongs in its background. With an own order of 5, a canvas
    // of order 5 is still taken and one of order 6 is not.
    if (own && canvas->sortingOrder > own->sortingOrder) continue;
    add(canvas);
  }
  return canvases;
}

// The first additional canvas takes precedence over the named one, unlike in `CaptureCanvases`.
// With nothing to capture it is the pane's own root canvas, and null if there is none, which
// `BackgroundRect` answers with the full screen.
engine::Ref<engine::Canvas> LiquidGlassImageEffect::BackgroundCanvas() const {
  const auto rootOf = [](const engine::Ref<engine::Canvas>& canvas) {
    return engine::Ref<engine::Canvas>(RootCanvasOf(*canvas));
  };
  if (!additionalCaptureCanvases.empty() && additionalCaptureCanvases.front()) {
    return rootOf(additionalCaptureCanvases.front());
  }
  const std::vector<engine::Ref<engine::Canvas>> canvases = CaptureCanvases();
  if (!canvases.empty()) return rootOf(canvases.front());
  return engine::Ref<engine::Canvas>(OwnCanvas());
}

engine::Rect LiquidGlassImageEffect::BackgroundRect() const {
  const engine::Ref<engine::Canvas> canvas = BackgroundCanvas();
  if (canvas) {
    const engine::Rect rect = PixelRectOf(*canvas);
    if (IsUsable(rect)) return rect;
  }
  return FullScreen();
}

engine::Ref<engine::Camera> LiquidGlassImageEffect::BaseCamera() const {
  if (sourceCamera) return sourceCamera;
  if (engine::Ref<engine::Camera> main = engine::Camera::Main()) return main;
  const engine::Ref<engine::Camera>& capture = LiquidGlassCapture::Shared().camera;
  for (const engine::Ref<engine::Camera>& camera : engine::FindComponents<engine::Camera>()) {
    if (camera != capture) return camera;  // The capture's own camera sees only what it is given.
  }
  return {};
}

}  // namespace game
