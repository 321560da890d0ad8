/*
 * Raises the left or the right event when a drag ends far enough sideways.
 */
#include "game/wardrobe/screens/SwipeArea.h"

#include "engine/Engine.h"

namespace game {
namespace {

constexpr float kShortestSwipe = 120;  // Screen pixels.

}  // namespace

REGISTER_COMPONENT(SwipeArea);

void SwipeArea::Describe(engine::Schema<SwipeArea>& schema) {
  schema.Field("onLeft", &SwipeArea::_onLeft);
  schema.Field("onRight", &SwipeArea::_onRight);
}

void SwipeArea::OnDragEnd(engine::PointerEvent& event) {
  const engine::Vec2 path = event.position - event.pressPosition;
  // A path of (-150, 90) goes left, as 150 reaches max(120, 90); (150, 200) is too steep and does
  // nothing.
  if (std::abs(path.x) < std::max(kShortestSwipe, std::abs(path.y))) return;
  (path.x < 0 ? _onLeft : _onRight).Emit();
}

}  // namespace game
