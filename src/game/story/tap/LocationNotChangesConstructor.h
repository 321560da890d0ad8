#pragma once

#include "engine/animation/Animator.h"
#include "game/story/controller/ScenePart.h"

namespace game {

/// Brings on a line that stays in its location: plainly, behind a darkening, after a moving prop or after a cut-scene.
class LocationNotChangesConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void Continues();

 private:
  void EnterAfterQuickDarkening();
  void EnterAfterDarkening();
  bool MoveProps();
  void ShowDarkening(engine::Controller controller, int storyOrder, int darkeningOrder);
  engine::Routine ChangePosition(float delay);
};

}  // namespace game
