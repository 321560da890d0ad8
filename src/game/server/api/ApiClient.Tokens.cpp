#include "game/server/api/ApiClient.h"
#include "game/server/auth/AuthEndpoint.h"
#include "game/server/auth/TokenResolver.h"

namespace game {

bool ApiClient::Authorized() const { return _tokenPair && !_tokenPair->IsRefreshExpired(); }

engine::Task<> ApiClient::PassTokenGate() {
  // A request that finds a log-in under way neither starts a second one nor waits for the first.
  if (!Authorized() && _logIn.IsDone()) {
    _logIn = _tokenResolver->Resolve();
    co_await _logIn;
  }
  if (!Authorized()) throw std::runtime_error("not authorized after resolving token");
  if (_tokenPair->ShouldRefresh()) co_await RefreshToken();
}

engine::Task<> ApiClient::RefreshToken() {
  if (!Authorized()) throw std::runtime_error("not authorized");
  if (_refresh.IsDone()) _refresh = FetchFreshPair();
  co_await _refresh;
}

engine::Task<> ApiClient::FetchFreshPair() {
  const std::string refreshToken = _tokenPair->RefreshToken;
  const std::string reply =
      co_await RestRequest(std::make_shared<ApiRequest>(ApiRequest::Create("0211Php/auth/refreshAccessToken.php")
                                                            .AddParam("refreshToken", refreshToken)
                                                            .MaxRetryCount(AuthEndpoint::RETRY_COUNT)
                                                            .Build()));
  auto pair = JsonUtils::FromJson<TokenPair>(reply);
  if (!pair) throw TokenException();
  pair->MarkIssued();
  // The device may have changed players meanwhile, and the former one's pair must not come back.
  if (_tokenPair && _tokenPair->RefreshToken == refreshToken) _tokenPair = pair;
}

}  // namespace game
