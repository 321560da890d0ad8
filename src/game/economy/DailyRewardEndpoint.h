#pragma once

#include "game/server/ApiEndpoint.h"

namespace game {

class DailyRewardEndpoint : public ApiEndpoint {
 public:
  using ApiEndpoint::ApiEndpoint;

  /// The player's daily-reward record, or "null".
  engine::Task<std::string> Load(int playerId) const {
    return Post("0211Php/LoadEverydaynagrada.php", {{"id", playerId}});
  }
};

}  // namespace game
