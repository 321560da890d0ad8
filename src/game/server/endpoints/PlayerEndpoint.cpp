/*
 * Registers a player and, on success, logs it in by giving the client its tokens and saving the
 * login. The reply is checked in full before either is changed, so a refused or unreadable
 * registration leaves the previous login in place.
 */
#include "game/server/endpoints/PlayerEndpoint.h"

#include "game/server/auth/AuthUserService.h"

namespace game {

engine::Task<CreatePlayerResponse> PlayerEndpoint::CreatePlayer(std::string emei, AccountType accountType,
                                                                std::string accountId) const {
  auto response = co_await _apiClient.RestRequest<CreatePlayerResponse>(
      ApiRequest::Create("0211Php/AllInsertNewPlayerWhitoutemail.php")
          .AddParam("OurId", emei)
          .AddParam("accountType", accountType)
          .AddParam("accountId", accountId)
          .RetryOnTimeout(false)
          .Build());
  if (!response) throw std::runtime_error("the registration reply cannot be read");
  // A refusal is returned, not thrown, so callers must look at Status.
  if (response->Status != CreatePlayerStatus::SUCCESS) co_return *response;
  if (!response->TokenPair) throw std::runtime_error("the registration reply has no tokens");
  // Marked before the pair is handed on, so the client receives it already marked.
  response->TokenPair->MarkIssued();

  _apiClient.SetTokenPair(response->TokenPair);
  _authUserService->SaveAuthUser({response->PlayerId, accountId, response->TokenPair->RefreshToken});
  co_return *response;
}

}  // namespace game
