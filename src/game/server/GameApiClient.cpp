/*
 * Passes requests to the underlying API client and, when one fails over its tokens, renews them
 * and sends the same request once more. `Request` and `RestRequestText` differ only in the client
 * method they hand to `SendWithTokenRestore`, which asks `RestoreTokens` whether the error code
 * can be mended. The getters and signals forward to that same client.
 */
#include "game/server/GameApiClient.h"

#include "engine/base/System.h"
#include "game/core/Settings.h"
#include "game/server/ApiErrorCodes.h"
#include "game/server/ServerTrouble.h"
#include "game/server/api/ApiClient.h"
#include "game/server/auth/TokenResolver.h"

namespace game {

GameApiClient::GameApiClient() {
  const engine::Inject<Settings> settings;
  _apiClient->Init(settings->serverUrl, settings->appVersion, settings->isServerOwn);
}

engine::Task<std::string> GameApiClient::Request(ApiRequest request) {
  return SendWithTokenRestore(&IApiClient::Request, std::make_shared<ApiRequest>(std::move(request)));
}

engine::Task<std::string> GameApiClient::RestRequestText(ApiRequest request) {
  return SendWithTokenRestore(&IApiClient::RestRequest, std::make_shared<ApiRequest>(std::move(request)));
}

engine::Task<std::string> GameApiClient::SendWithTokenRestore(Operation send, std::shared_ptr<ApiRequest> request) {
  std::optional<ApiException> firstFailure;
  try {
    co_return co_await (*_apiClient.*send)(request);
  } catch (const ApiException& failure) {
    if (!request->RestoresTokens) throw;
    // C++ allows no `co_await` inside a catch handler, so the failure is copied out and handled
    // below.
    firstFailure = failure;
  }
  // Code 103 or 102 leads to a second send; any other, such as 401 or the 0 of a missing reply,
  // gives the caller the first failure.
  if (!co_await RestoreTokens(firstFailure->ResponseCode)) throw *firstFailure;
  // Mended here, so no window tells it.
  engine::Get<ServerTroubles>().Withdraw(*firstFailure);
  // Outside the try block, so a second failure goes straight to the caller and cannot start
  // another round.
  co_return co_await (*_apiClient.*send)(request);
}

engine::Task<bool> GameApiClient::RestoreTokens(int errorCode) {
  if (errorCode == ApiErrorCodes::INVALID_REFRESH_TOKEN) co_return co_await _tokenResolver->Resolve();
  if (errorCode != ApiErrorCodes::ACCESS_TOKEN_EXPIRED) co_return false;
  // An exception from the refresh passes through and reaches the caller in place of the first
  // failure.
  co_await _apiClient->RefreshToken();
  co_return true;
}

const std::optional<TokenPair>& GameApiClient::GetTokenPair() const { return _apiClient->GetTokenPair(); }

void GameApiClient::SetTokenPair(std::optional<TokenPair> pair) { _apiClient->SetTokenPair(std::move(pair)); }

std::string GameApiClient::UrlProtocol() const { return _apiClient->UrlProtocol(); }

int GameApiClient::AndroidSdkVersion() const { return _apiClient->AndroidSdkVersion(); }

int GameApiClient::TimedOutSends() const { return _apiClient->TimedOutSends(); }

engine::Signal<const ApiRequest&, const ApiException&>& GameApiClient::OnError() { return _apiClient->OnError; }

engine::Signal<const ApiRequest&, bool>& GameApiClient::OnRetry() { return _apiClient->OnRetry; }

void GameApiInstaller::InstallBindings(engine::Container& container) {
  container.Bind<ApiClient, IApiClient>();
  container.Bind<GameApiClient, IGameApiClient>();
}

}  // namespace game
