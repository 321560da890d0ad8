/*
 * Makes the stored login match a given player. When it already does, nothing is touched, so its
 * refresh token and the client's current pair survive; a missing, foreign or unreadable login is
 * overwritten.
 */
#include "game/server/auth/AuthUserService.h"

#include "engine/base/Log.h"
#include "game/core/Device.h"
#include "game/server/IGameApiClient.h"

namespace game {

void AuthUserService::AdoptPlayer(int playerId) {
  try {
    const std::optional<AuthUser> user = GetAuthUser();
    if (user && user->PlayerId == playerId) return;
  } catch (const JsonError&) {
    engine::LogWarning("The stored login cannot be read, so it is made anew");
  }
  SaveAuthUser({playerId, DeviceId(), ""});
  _apiClient->SetTokenPair(std::nullopt);
}

}  // namespace game
