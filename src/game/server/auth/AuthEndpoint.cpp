/*
 * Logs a player in by id and password, then hands the new pair to the client and its refresh token
 * to the stored login.
 */
#include "game/server/auth/AuthEndpoint.h"

#include "game/server/auth/AuthUserService.h"

namespace game {

engine::Task<bool> AuthEndpoint::RefreshToken(int playerId, std::string password) const {
  auto pair = co_await _apiClient.RestRequest<TokenPair>(ApiRequest::Create("0211Php/auth/refreshRefreshingToken.php")
                                                             .AddParam("playerId", playerId)
                                                             .AddParam("password", password)
                                                             .MaxRetryCount(RETRY_COUNT)
                                                             .RestoreTokens(false)
                                                             .Build());
  if (!pair) throw TokenException();
  // Has to come before `SetTokenPair`, which takes the pair by value.
  pair->MarkIssued();

  // A stored login keeps its other fields; without one, a new login is built from the arguments.
  AuthUser user = _authUserService->GetAuthUser().value_or(AuthUser{playerId, password, ""});
  _apiClient.SetTokenPair(pair);
  user.RefreshToken = pair->RefreshToken;
  _authUserService->SaveAuthUser(user);
  co_return true;
}

}  // namespace game
