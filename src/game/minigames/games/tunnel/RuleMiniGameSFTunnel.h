#pragma once

#include <string>
#include <vector>

#include "game/minigames/PickGame.h"
#include "game/minigames/games/tunnel/TunnelFinds.h"

namespace game {

/// In a tunnel swiped sideways, four finds are tapped within fifteen seconds. The result is the sum of their values,
/// and each slot's Ink variable says whether its find was picked.
class RuleMiniGameSFTunnel : public PickMiniGame {
 public:
  static void Describe(engine::Schema<RuleMiniGameSFTunnel>& schema);

  static constexpr int kSeconds = 15;

 protected:
  void Begin() override;
  void OnPick(engine::Node& picked, PickableObject& pickable) override;
  void OnTimeUp() override { EndGame(); }
  void BeforeResult() override;

 private:
  void EndGame();

  TunnelFinds _finds;
  std::vector<engine::Ref<PickableObject>> pickableObjects;
  std::vector<int> currentPickBombObject;
  std::vector<std::string> currentPickBombObjectName;
};

}  // namespace game
