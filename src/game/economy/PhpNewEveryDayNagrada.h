#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace game {

class IGameApiClient;

struct DailyRewardClaim {
  bool claimed = false;  ///< The server has answered.
  // The new totals, or 0 when it had nothing to book.
  int emeralds = 0;
  int keys = 0;
};

/// Runs the pop-ups that follow a menu's first pull of the balances, and claims the daily reward ("nagrada").
class PhpNewEveryDayNagrada : public engine::Component {
 public:
  static void Describe(engine::Schema<PhpNewEveryDayNagrada>& schema);

  /// Starts the pop-ups, unless they have run.
  void LoadEverydaynagrada();
  /// Stores the new totals.
  engine::Task<DailyRewardClaim> ClaimDailyRewardAsync();

  /// They have run; clearing it allows one more run.
  bool isStart = false;

 protected:
  void OnCreate() override;

 private:
  engine::Inject<IGameApiClient> _apiClient;
  engine::Ref<engine::Camera> cam;  ///< For the reward panel's canvas.
  std::string _panelAddress;
};

}  // namespace game
