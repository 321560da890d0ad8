#pragma once

#include "game/server/ApiEndpoint.h"

namespace game {

/// The daily reward and the home screen's promo. A reply that contains "false" means that there is none.
class DailyRewardEndpoint : public ApiEndpoint {
 public:
  using ApiEndpoint::ApiEndpoint;

  /// "reward table-login day".
  engine::Task<std::string> GetDailyRewardStatus(int playerId, const std::string& deviceId) const {
    return Post("0211Php/GetDailyRewardStatus.php", {{"id", playerId}, {"OurId", deviceId}});
  }

  /// Claims it: "claimed flag-day-emeralds-keys", with the new totals.
  engine::Task<std::string> GetDailyReward(int playerId, const std::string& emaiID) const {
    return Post("0211Php/EveryDayAward.php", {{"id", playerId}, {"OurId", emaiID}});
  }

  /// The player's daily-reward record, or "null". The start waits for it, and on a time-out offers to try again.
  engine::Task<std::string> Load(int playerId) const {
    return _apiClient.Request(
        ApiRequest::Create("0211Php/LoadEverydaynagrada.php").AddParam("id", playerId).RetryOnTimeout(false).Build());
  }

  engine::Task<std::string> LoadPromo() const { return Post("0211Php/LoadPromo.php", {}); }

  /// "promo id+ended flag+hours:minutes:seconds left".
  engine::Task<std::string> LoadPromoWithData() const { return Post("0211Php/LoadPromoWithData.php", {}); }
};

}  // namespace game
