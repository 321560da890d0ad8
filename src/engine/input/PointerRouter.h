#pragma once

#include <map>

#include "engine/input/PointerEvent.h"
#include "engine/scene/Node.h"

namespace engine {

struct Touch;

/// Turns touches into the presses, clicks and drags of nodes, before the frame callbacks run. `Input` feeds it.
class PointerRouter {
 public:
  /// How far a press travels, in screen pixels, before it is a drag.
  static constexpr float kDragThreshold = 24;

  /// The topmost picture or text that takes taps at a screen point; failing that, the nearest collider.
  Ref<Node> NodeAt(Vec2 screenPoint) const;
  /// The node that a tap there would click or press. Empty when there is none, or when it refuses clicks.
  Ref<Node> TapTargetAt(Vec2 screenPoint) const;

  /// The event being delivered, for handlers that content binds. Null at other times.
  PointerEvent* CurrentEvent() const { return _current; }

  void Route(const Touch& touch);
  void RouteWheel(Vec2 screenPoint, float notches) const;

 private:
  void Press(PointerEvent& event) const;

  std::map<int, PointerEvent> _events;
  PointerEvent* _current = nullptr;
};

/// Calls `notice` on every running component of `node` that is a `Listener`. A failure ends only that call.
template <class Listener, class... Params, class... Args>
void Notify(const Ref<Node>& node, void (Listener::*notice)(Params...), Args&&... args) {
  if (!node) return;
  for (const auto& component : std::vector(node->Components())) {
    auto* listener = dynamic_cast<Listener*>(component.get());
    if (listener && component->IsRunning()) Guarded(component.get(), [&] { (listener->*notice)(args...); });
  }
}

}  // namespace engine
