/*
 * Carries each pointer's gesture from press to release. `Route` keeps one `PointerEvent` per touch
 * id between frames; `Press` picks its targets from the node under the finger, `Move` turns a
 * press that has travelled far enough into a drag, and `Release` delivers what is left. Later
 * steps read the targets from the event, so a listener that changes them redirects the rest of the
 * gesture.
 */
#include "engine/input/PointerRouter.h"

#include <algorithm>
#include <utility>

#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/ui/ScreenQueries.h"

namespace engine {
namespace {

template <class Listener>
std::vector<const Listener*> ListenersOf(const Node& node) {
  // Stopped components are left out, so a node whose listeners have all stopped is passed over in
  // the search upward.
  std::vector<const Listener*> listeners;
  for (const auto& component : node.Components()) {
    const auto* listener = dynamic_cast<const Listener*>(component.get());
    if (listener && component->IsRunning()) listeners.push_back(listener);
  }
  return listeners;
}

/// The nearest node, from `node` upward, that has listeners of a kind and all of whose listeners agree.
template <class Listener, class Agrees>
Ref<Node> Nearest(Ref<Node> node, Agrees agrees) {
  for (; node; node = node->Parent()) {
    const auto listeners = ListenersOf<Listener>(*node);
    if (!listeners.empty() && std::ranges::all_of(listeners, agrees)) return node;
  }
  return {};
}

template <class Listener>
Ref<Node> Nearest(const Ref<Node>& node) {
  return Nearest<Listener>(node, [](const Listener*) { return true; });
}

void BeginDrag(PointerEvent& event) {
  const auto accepts = [&](const DragListener* listener) { return listener->AcceptsDrag(event); };
  // If nobody accepts, the target found at the press keeps the drag.
  if (Ref<Node> taker = Nearest<DragListener>(event.dragTarget, accepts)) event.dragTarget = taker;

  event.isDragging = true;
  Notify(event.dragTarget, &DragListener::OnDragBegin, event);

  // A gesture that became a drag can no longer end as a click.
  event.clickTarget = {};
  // A node that is pressed around a dragged one, or is dragged itself, is waiting for the finger to lift.
  if (event.pressTarget && event.dragTarget && !event.dragTarget->IsWithin(*event.pressTarget)) {
    // For a button in a scrolling list, the list takes the drag and the button gets its release
    // now. Emptying `pressTarget` first keeps `Release` from sending a second one.
    Notify(std::exchange(event.pressTarget, {}), &PressListener::OnPointerUp, event);
  }
}

void Move(PointerEvent& event) {
  if (!event.dragTarget) return;
  if (!event.isDragging) {
    // Measured from the press, not from the last frame: 15 by 15 pixels is about 21 and waits, 20
    // by 15 is 25 and drags. That same move then sends both `OnDragBegin` and `OnDrag`.
    if (glm::distance(event.position, event.pressPosition) < PointerRouter::kDragThreshold) return;
    BeginDrag(event);
  }
  Notify(event.dragTarget, &DragListener::OnDrag, event);
}

bool AcceptsClick(const Node& node) {
  return std::ranges::any_of(ListenersOf<ClickListener>(node), &ClickListener::AcceptsClick);
}

void Release(PointerEvent& event, const Ref<Node>& releasedOver) {
  // Decided before `OnPointerUp`, whose handlers may change what lies under the finger. The target
  // is tested again below because they may also clear or replace it. A cancelled touch passes no
  // node and so never clicks.
  const bool isClick = event.clickTarget && Nearest<ClickListener>(releasedOver) == event.clickTarget;
  Notify(event.pressTarget, &PressListener::OnPointerUp, event);
  if (isClick && event.clickTarget && AcceptsClick(*event.clickTarget)) {
    Notify(event.clickTarget, &ClickListener::OnPointerClick, event);
  }
  if (event.isDragging) Notify(event.dragTarget, &DragListener::OnDragEnd, event);
}

}  // namespace

Ref<Node> PointerRouter::NodeAt(Vec2 screenPoint) const {
  if (const auto graphics = GraphicsAt(screenPoint); !graphics.empty()) return graphics.front()->GetNode();
  if (Ref<Collider> collider = Get<Colliders>().UnderScreenPoint(screenPoint)) return collider->GetNode();
  return {};
}

Ref<Node> PointerRouter::TapTargetAt(Vec2 screenPoint) const {
  const Ref<Node> hit = NodeAt(screenPoint);
  const Ref<Node> clicked = Nearest<ClickListener>(hit);
  if (!clicked) return Nearest<PressListener>(hit);
  return AcceptsClick(*clicked) ? clicked : Ref<Node>();
}

void PointerRouter::Route(const Touch& touch) {
  PointerEvent& event = _events[touch.id];
  // Starts afresh, so nothing remains from an earlier gesture with the same id.
  if (touch.phase == TouchPhase::Began) event = {.id = touch.id, .pressPosition = touch.position};
  event.position = touch.position;
  event.delta = touch.delta;

  // Set only during delivery, for handlers that are not passed the event, such as those bound to
  // the relays.
  _current = &event;
  switch (touch.phase) {
    case TouchPhase::Began:
      Press(event);
      break;
    case TouchPhase::Moved:
      Move(event);
      break;
    case TouchPhase::Ended:
      Release(event, NodeAt(event.position));
      break;
    case TouchPhase::Cancelled:
      Release(event, {});
      break;
    case TouchPhase::Still:
      break;
  }
  _current = nullptr;
}

void PointerRouter::Press(PointerEvent& event) const {
  const Ref<Node> hit = NodeAt(event.position);
  event.pressTarget = Nearest<PressListener>(hit);
  event.clickTarget = Nearest<ClickListener>(hit);
  event.dragTarget = Nearest<DragListener>(hit);
  // All targets are set before the first call, so `OnPointerDown` may already replace them.
  Notify(event.pressTarget, &PressListener::OnPointerDown, event);
  Notify(event.dragTarget, &DragListener::OnDragPossible, event);
}

void PointerRouter::RouteWheel(Vec2 screenPoint, float notches) const {
  // A node with a refusing wheel listener is skipped and the search goes on above it.
  Notify(Nearest<WheelListener>(NodeAt(screenPoint), &WheelListener::AcceptsWheel), &WheelListener::OnWheel, notches);
}

}  // namespace engine
