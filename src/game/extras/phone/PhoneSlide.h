#pragma once

#include "engine/animation/Animator.h"

namespace game {

/// Every slide of the phone's screens and pages plays at this speed.
inline constexpr float kPhoneSlideSpeed = 0.3f;

/// Plays a slide at `speed` and waits for it to end. A state's length does not count the speed, so the wait does.
inline engine::Pause Slide(engine::Animator& animator, engine::Controller controller, float speed = kPhoneSlideSpeed) {
  animator.SetSpeed(speed);
  animator.SetController(std::move(controller));
  return engine::Wait(animator.StateLength() / speed);
}

/// Replays a button's own animation at its speed, and waits for it.
inline engine::Pause PlayCurrentState(engine::Animator& animator) {
  animator.Replay();
  return engine::Wait(animator.StateLength() / (animator.Speed() > 0 ? animator.Speed() : 1));
}

}  // namespace game
