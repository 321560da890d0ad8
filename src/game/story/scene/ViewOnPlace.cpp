/*
 * Finds the topmost active place late in each frame, grows its pictures the first time it is seen,
 * and then moves the camera sideways to keep its view on the backdrop. The bounds are measured
 * after the growth, because the smaller picture would hold the camera back too much.
 */
#include "game/story/scene/ViewOnPlace.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {
constexpr std::string_view kBackdrop = "Far";
/// Width over height of the phone screen that places are drawn for.
constexpr float kPhoneAspect = 1080.f / 2400;

engine::Rect WorldBounds(const engine::Node& backdrop) {
  return backdrop.ToWorld().Bounds(backdrop.Get<engine::SpriteRenderer>()->Bounds());
}

}  // namespace

float ViewXOnPlace(float wanted, float halfWidth, float left, float right) {
  // `std::clamp` needs its lower limit not to exceed the upper one, which a narrower place would
  // break. For a place from 0 to 10 and a half width of 2, a wanted 9 becomes 8.
  if (right - left <= 2 * halfWidth) return wanted;
  return std::clamp(wanted, left + halfWidth, right - halfWidth);
}

float PlaceGrowth(float placeWidth, float viewWidth, float phoneWidth) {
  if (placeWidth <= 0) return 1;
  // A place 20 wide reaches 6 past each side of a phone's view of 8. For a view of 12 the factor
  // is 24 / 20 = 1.2, and the place again reaches 6 past.
  return std::max(1.f, (placeWidth + viewWidth - phoneWidth) / placeWidth);
}

REGISTER_COMPONENT(ViewOnPlace);

void ViewOnPlace::Describe(engine::Schema<ViewOnPlace>& schema) {
  schema.Field("camera", &ViewOnPlace::camera).Required();
  schema.Field("places", &ViewOnPlace::places).Required();
}

void ViewOnPlace::OnStart() {
  _ownX = camera->GetNode().WorldPosition().x;
  // The later measurements rely on the rig being at rest at this moment.
  _restScale = places->WorldScale().x;
}

void ViewOnPlace::OnLateFrame() {
  engine::Node& eye = camera->GetNode();
  const engine::Ref<engine::Node> backdrop = TopBackdrop();
  float x = _ownX;
  if (backdrop) {
    Grow(backdrop);
    const engine::Rect bounds = WorldBounds(*backdrop);
    // Starts from `_ownX` and not from the current position, so the camera returns once the edge
    // is out of view.
    x = ViewXOnPlace(_ownX, camera->ViewSize().x / 2, bounds.min.x, bounds.max.x);
  }
  const engine::Vec3 position = eye.WorldPosition();
  if (position.x != x) eye.SetWorldPosition({x, position.y, position.z});
}

engine::Ref<engine::Node> ViewOnPlace::TopBackdrop() const {
  const auto& shown = places->ChildList();
  const auto top =
      std::ranges::find_if(shown.rbegin(), shown.rend(), [](const auto& node) { return node->IsActive(); });
  if (top == shown.rend()) return {};
  const engine::Ref<engine::Node> backdrop = (*top)->FindDescendant(kBackdrop);
  const auto picture = backdrop ? backdrop->Get<engine::SpriteRenderer>() : engine::Ref<engine::SpriteRenderer>();
  if (!picture || !picture->sprite) return {};
  return backdrop;
}

void ViewOnPlace::Grow(const engine::Ref<engine::Node>& backdrop) {
  const engine::Ref<engine::Node> pictures = backdrop->Parent();
  // Growth multiplies the scale, so a second pass over the same pictures would enlarge them again.
  if (!pictures || std::ranges::find(_grown, pictures) != _grown.end()) return;
  // Drops the entries whose node is gone, so the list does not fill up over a long story.
  std::erase_if(_grown, [](const engine::Ref<engine::Node>& node) { return !node; });
  _grown.push_back(pictures);

  // Measured as the place would be while the rig rests, so that a zoom in progress changes nothing.
  const float restWidth = WorldBounds(*backdrop).Size().x / places->WorldScale().x * _restScale;
  const engine::Vec2 view = camera->ViewSize();
  const float growth = PlaceGrowth(restWidth, view.x, view.y * kPhoneAspect);
  const engine::Vec3 scale = pictures->Scale();
  pictures->SetScale({scale.x * growth, scale.y * growth, scale.z});
}

}  // namespace game
