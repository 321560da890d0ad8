#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "game/minigames/PickGame.h"
#include "game/minigames/games/barricade/BarricadeRules.h"

namespace game {

/// Three objects about a swiped scene are tapped into a barricade against the clock; the result is how many went in.
class RuleMiniGameBDBarricade : public PickMiniGame {
 public:
  static void Describe(engine::Schema<RuleMiniGameBDBarricade>& schema);

 protected:
  void Begin() override;
  void OnPick(engine::Node& picked, PickableObject& pickable) override;
  void OnSecond(int count) override;
  void OnTimeUp() override { EndGame(); }

 private:
  void EndGame();

  BarricadeRules _rules;
  std::vector<engine::Ref<engine::Animator>> pickableObjectsNotBarricade;
  std::vector<engine::Ref<engine::Animator>> pickableObjectsBarricade;
  int endTimer = 30;
  engine::Controller enableAnim;
  engine::Controller disableAnim;
  int soundTime1 = 0;
  int soundTime2 = 0;
  int soundTime3 = 0;
  Clip soundClip1;
  Clip soundClip2;
  Clip soundClip3;
};

}  // namespace game
