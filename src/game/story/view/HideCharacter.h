#pragma once

#include "engine/animation/Animator.h"
#include "game/story/controller/ScenePart.h"

namespace game {

/// Plays the figures' leaves.
class HideCharacter : public ScenePart {
 public:
  static constexpr float SPEED_HIDE = 1.0f;

  using ScenePart::ScenePart;

  /// The last speaker leaves, if another one follows.
  void Hide();
  /// The speaker leaves although they go on, because the view is about to move.
  void HideBeforeMotanie();

 private:
  void Leave(bool speakerGoesOn);
  engine::Controller LeaveForPosition() const;
  void Play(const engine::Controller& leave);
};

}  // namespace game
