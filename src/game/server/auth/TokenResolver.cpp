/*
 * Both forms end in the same RefreshToken request. The one without arguments fills it from the
 * stored login's PlayerId and Password; the stored RefreshToken is not used.
 */
#include "game/server/auth/TokenResolver.h"

#include "game/server/auth/AuthEndpoint.h"
#include "game/server/auth/AuthUserService.h"

namespace game {

engine::Task<bool> TokenResolver::Resolve() {
  const std::optional<AuthUser> user = _authUserService->GetAuthUser();
  if (!user) throw std::runtime_error("this device has no stored login");
  co_return co_await Resolve(user->PlayerId, user->Password);
}

engine::Task<bool> TokenResolver::Resolve(int playerId, std::string password) {
  return _apiClient->Auth().RefreshToken(playerId, std::move(password));
}

}  // namespace game
