/*
 * Queues raw input and applies it in the Input phase, then hands every current touch to the
 * `PointerRouter`. `Apply` returns false when an event must wait for a later frame; draining stops
 * there, so later events keep their order.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/PointerRouter.h"

namespace engine {

void Input::PushPointerDown(int id, Vec2 position) { _queue.emplace_back(Touch{id, TouchPhase::Began, position}); }
void Input::PushPointerMove(int id, Vec2 position) { _queue.emplace_back(Touch{id, TouchPhase::Moved, position}); }

void Input::PushPointerUp(int id, Vec2 position) {
  // `Apply` ignores the position of an ending, so a move brings the touch to its last place first.
  PushPointerMove(id, position);
  _queue.emplace_back(Touch{id, TouchPhase::Ended});
}

void Input::PushPointerCancel(int id) { _queue.emplace_back(Touch{id, TouchPhase::Cancelled}); }
void Input::PushWheel(Vec2 position, float notches) { _queue.emplace_back(Wheel{position, notches}); }

bool Input::WasKeyPressed(Key key) const { return std::ranges::count(_keystrokes, Keystroke(key)) > 0; }

void Input::OnPhase(Phase phase) {
  if (phase != Phase::Input) return;

  ForgetLastFrame();
  const auto apply = [this](const auto& event) { return Apply(event); };
  while (!_queue.empty() && std::visit(apply, _queue.front())) _queue.pop_front();

  // With no touches, the last position stays.
  if (!_touches.empty()) _pointerPosition = _touches.front().position;
  for (const Touch& touch : _touches) Get<PointerRouter>().Route(touch);
}

void Input::ForgetLastFrame() {
  _keystrokes.clear();
  // Ended touches go only now, so they were visible for one whole frame.
  std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : _touches) {
    touch.phase = TouchPhase::Still;
    touch.delta = Vec2(0);
  }
}

// Lets a touch show one phase a frame. A press and release at one spot, queued together, give
// Began in this frame and Ended in the next. Except for a press, events for an unknown id are
// dropped.
bool Input::Apply(const Touch& change) {
  const auto touch = std::ranges::find(_touches, change.id, &Touch::id);
  if (touch == _touches.end()) {
    if (change.phase == TouchPhase::Began) _touches.push_back(change);
    return true;
  }

  const bool isStill = touch->phase == TouchPhase::Still;
  if (change.phase == TouchPhase::Moved) {
    if (change.position == touch->position) return true;
    if (!isStill && touch->phase != TouchPhase::Moved) return false;
    // Moves within a frame add up: x going from 10 to 14 to 20 gives a delta of 10.
    touch->delta += change.position - touch->position;
    touch->position = change.position;
    touch->phase = TouchPhase::Moved;
    return true;
  }

  if (!isStill) return false;
  // A second press of a held pointer means that its release was lost: end the old touch first.
  const bool releaseWasLost = change.phase == TouchPhase::Began;
  touch->phase = releaseWasLost ? TouchPhase::Cancelled : change.phase;
  // The press stays queued; next frame the cancelled touch is erased and the press starts a new
  // one.
  return !releaseWasLost;
}

bool Input::Apply(const Keystroke& keystroke) {
  _keystrokes.push_back(keystroke);
  return true;
}

bool Input::Apply(const Wheel& wheel) {
  // Routed while the queue drains, hence before this frame's touches.
  Get<PointerRouter>().RouteWheel(wheel.position, wheel.notches);
  return true;
}

}  // namespace engine
