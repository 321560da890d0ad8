#pragma once

#include "engine/di/Container.h"
#include "game/server/IGameApiClient.h"

namespace game {

class IApiClient;
class IApiTokenResolver;

/// Sends through `IApiClient`, and restores stale tokens on the way.
class GameApiClient : public IGameApiClient {
 public:
  /// Points the HTTP client at the game server of the settings.
  GameApiClient();

  engine::Task<std::string> Request(ApiRequest request) override;

  const std::optional<TokenPair>& GetTokenPair() const override;
  void SetTokenPair(std::optional<TokenPair> pair) override;
  std::string UrlProtocol() const override;
  int AndroidSdkVersion() const override;
  int TimedOutSends() const override;
  engine::Signal<const ApiRequest&, const ApiException&>& OnError() override;
  engine::Signal<const ApiRequest&, bool>& OnRetry() override;

 protected:
  engine::Task<std::string> RestRequestText(ApiRequest request) override;

 private:
  using Operation = engine::Task<std::string> (IApiClient::*)(std::shared_ptr<ApiRequest>);

  engine::Task<std::string> SendWithTokenRestore(Operation send, std::shared_ptr<ApiRequest> request);
  /// Yields whether sending again is worth a try.
  engine::Task<bool> RestoreTokens(int errorCode);

  engine::Inject<IApiClient> _apiClient;
  engine::Inject<IApiTokenResolver> _tokenResolver;
};

struct GameApiInstaller {
  static void InstallBindings(engine::Container& container);
};

}  // namespace game
