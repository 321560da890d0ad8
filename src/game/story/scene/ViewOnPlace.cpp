#include "game/story/scene/ViewOnPlace.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {
constexpr std::string_view kBackdrop = "Far";
}  // namespace

float ViewXOnPlace(float wanted, float halfWidth, float left, float right) {
  if (right - left <= 2 * halfWidth) return wanted;
  return std::clamp(wanted, left + halfWidth, right - halfWidth);
}

REGISTER_COMPONENT(ViewOnPlace);

void ViewOnPlace::Describe(engine::Schema<ViewOnPlace>& schema) {
  schema.Field("camera", &ViewOnPlace::camera).Required();
  schema.Field("places", &ViewOnPlace::places).Required();
}

void ViewOnPlace::OnStart() { _ownX = camera->GetNode().WorldPosition().x; }

void ViewOnPlace::OnLateFrame() {
  engine::Node& eye = camera->GetNode();
  const std::optional<engine::Vec2> span = PlaceSpan();
  const float x = span ? ViewXOnPlace(_ownX, camera->ViewSize().x / 2, span->x, span->y) : _ownX;
  const engine::Vec3 position = eye.WorldPosition();
  if (position.x != x) eye.SetWorldPosition({x, position.y, position.z});
}

std::optional<engine::Vec2> ViewOnPlace::PlaceSpan() const {
  const auto& shown = places->ChildList();
  const auto top =
      std::ranges::find_if(shown.rbegin(), shown.rend(), [](const auto& node) { return node->IsActive(); });
  if (top == shown.rend()) return std::nullopt;
  const engine::Ref<engine::Node> backdrop = (*top)->FindDescendant(kBackdrop);
  const auto picture = backdrop ? backdrop->Get<engine::SpriteRenderer>() : engine::Ref<engine::SpriteRenderer>();
  if (!picture || !picture->sprite) return std::nullopt;
  const engine::Rect bounds = backdrop->ToWorld().Bounds(picture->Bounds());
  return engine::Vec2(bounds.min.x, bounds.max.x);
}

}  // namespace game
