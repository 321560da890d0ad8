#pragma once

#include <vector>

#include "game/minigames/PickGame.h"
#include "game/minigames/games/burning/BurnOrder.h"

namespace game {

/// The openings of a burning house, swiped sideways, are tapped shut; four in either winning order save it.
class RuleMiniGameBurnHouse : public PickMiniGame {
 public:
  static void Describe(engine::Schema<RuleMiniGameBurnHouse>& schema);

 protected:
  void Begin() override;
  void OnPick(engine::Node& picked, PickableObject& pickable) override;

 private:
  engine::Routine EndGames();

  BurnOrder _order;
  std::vector<int> needPickOrderOne;
  std::vector<int> needPickOrderTwo;
  std::vector<engine::Ref<engine::Node>> closedObject;
  std::vector<engine::Ref<engine::Node>> opendObject;  ///< Sic.
};

}  // namespace game
