/*
 * Turns a camera's settings into the transform between world and pixels, and picks the main
 * camera. ViewSize builds on PixelSize, WorldToPixels on both, and ScreenToWorld inverts the
 * result, so a change to one carries through to the rest. The two blur passes live in one shared
 * object, which BlurAmount reads by way of `rendererIndex`.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

constexpr std::string_view kMainCameraTag = "MainCamera";
// Keeps the view's height above zero, since WorldToPixels divides by it.
constexpr float kSmallestSize = 1e-4f;

struct BlurPasses {
  ScreenBlurPass first;
  ScreenBlurPass second;
};

}  // namespace

ScreenBlurPass& ScreenBlurPass::First() { return Get<BlurPasses>().first; }
ScreenBlurPass& ScreenBlurPass::Second() { return Get<BlurPasses>().second; }

REGISTER_COMPONENT(Camera);

void Camera::Describe(Schema<Camera>& schema) {
  schema.Field("orthographicSize", &Camera::orthographicSize);
  schema.Field("cullingMask", &Camera::cullingMask);
  schema.Field("depth", &Camera::depth);
  schema.Field("background", &Camera::background);
  schema.Field("clears", &Camera::clears);
  schema.Field("target", &Camera::target);
  schema.Field("display", &Camera::display);
  schema.Field("rendererIndex", &Camera::rendererIndex);
  schema.Field("flipsVertically", &Camera::flipsVertically);
  schema.Field("postProcessing", &Camera::postProcessing);
  schema.Field("vignette", &Camera::vignette);
}

Ref<Camera> Camera::Main() {
  Ref<Camera> untagged;
  for (const Ref<Camera>& camera : FindComponents<Camera>()) {
    if (!camera->IsRunning()) continue;
    if (camera->GetNode().Tag() == kMainCameraTag) return camera;
    // Only the first match is kept, while the loop goes on in case a tagged camera follows.
    if (!untagged && camera->DrawsToScreen()) untagged = camera;
  }
  return untagged;
}

Vec2 Camera::PixelSize() const { return target ? target->Size() : ScreenSize(); }

Vec2 Camera::ViewSize() const {
  const Vec2 pixels = PixelSize();
  // Dividing by the height gives (aspect, 1): a 540 by 960 target at size 5 sees 5.625 by 10
  // units.
  return pixels / pixels.y * 2.f * std::max(orthographicSize, kSmallestSize);
}

Affine Camera::WorldToPixels() const {
  const Node& node = GetNode();
  const Vec2 scale = PixelSize() / ViewSize() * Vec2(1, flipsVertically ? -1 : 1);
  // The view turns against the node's rotation, about the middle of the target. The node's
  // position is taken off first, on the right of the product, so that it is the pivot.
  const Affine toPixels = Affine::From(PixelSize() / 2.f, {0, 0, -node.Rotation().z}, scale);
  return toPixels * Affine{.origin = -node.ToWorld().origin};
}

Vec2 Camera::ScreenToWorld(Vec2 point) const { return WorldToPixels().Inverse().value_or(Affine()) * point; }

float Camera::BlurAmount() const {
  if (rendererIndex == kBlurring) return ScreenBlurPass::First().AppliedAmount();
  return rendererIndex == kSecondBlurring ? ScreenBlurPass::Second().AppliedAmount() : 0;
}

void Camera::CopySettings(const Camera& other) { CopyFields(Type(), this, &other, Remap()); }

bool Camera::Render() { return Get<Renderer>().Render(*this); }

}  // namespace engine
