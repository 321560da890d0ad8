#pragma once

#include "game/server/ApiEndpoint.h"

namespace game {

class FortuneWheelEndpoint : public ApiEndpoint {
 public:
  using ApiEndpoint::ApiEndpoint;

  /// Which prizes the player is owed: one flag for each, joined by "-".
  engine::Task<std::string> GetRewardsFromRestoreStat(int playerId) const {
    const auto flags = co_await _apiClient.RestRequest<std::string>(
        ApiRequest::Create("0211Php/fortuneWheel/getRewardsFromRestoreStat.php")
            .AddParam("playerId", playerId)
            .Build());
    co_return flags.value_or("");
  }
};

}  // namespace game
