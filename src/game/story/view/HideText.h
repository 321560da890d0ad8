#pragma once

#include "engine/animation/Animator.h"
#include "game/story/controller/ScenePart.h"

namespace game {

/// Closes the current box, in a way that depends on whether its speaker goes on.
class HideText : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void Hide();

 private:
  engine::Controller ClosingOfSpeakersBox();
};

}  // namespace game
