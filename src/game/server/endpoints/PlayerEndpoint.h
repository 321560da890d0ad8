#pragma once

#include "engine/di/Container.h"
#include "game/server/ApiEndpoint.h"
#include "game/server/auth/AuthModels.h"

namespace game {

class AuthUserService;

enum class CreatePlayerStatus { SUCCESS = 0, FAILED_PARAMS = 1, FAILED_CREATING = 2, FAILED_GETTING_PLAYER = 3 };

struct CreatePlayerResponse {
  CreatePlayerStatus Status = CreatePlayerStatus::SUCCESS;
  int PlayerId = 0;
  int Brilliants = 0;  ///< The starting emeralds.
  int Keys = 0;
  std::string DailyReward;
  std::optional<game::TokenPair> TokenPair;

  void JsonMembers(auto& json) {
    json("Status", Status);
    json("PlayerId", PlayerId);
    json("Brilliants", Brilliants);
    json("Keys", Keys);
    json("DailyReward", DailyReward);
    json("TokenPair", TokenPair);
  }
};

/// Registers and looks up the player of a device. `emei` is the device id. The start waits for both, and on a
/// time-out offers to try again: they are not sent again by themselves.
class PlayerEndpoint : public ApiEndpoint {
 public:
  using ApiEndpoint::ApiEndpoint;

  /// On success the new player is logged in, with `accountId` as the stored login's password.
  engine::Task<CreatePlayerResponse> CreatePlayer(std::string emei, AccountType accountType,
                                                  std::string accountId) const;

  engine::Task<std::string> LoadPlayerId(const std::string& emei) const {
    return _apiClient.Request(
        ApiRequest::Create("0211Php/LoadOnlyId.php").AddParam("OurId", emei).RetryOnTimeout(false).Build());
  }

 private:
  engine::Inject<AuthUserService> _authUserService;
};

}  // namespace game
