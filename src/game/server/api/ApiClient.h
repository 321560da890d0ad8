/*
 * Declares the client that holds the server address, the token pair and the counters which all its
 * requests share. `Init` has to run before the first request, since the address and version sent
 * come from it. The work is split in two: sending with its repeats, and the token gate that logs
 * in or refreshes before a request goes out.
 */
#pragma once

#include <variant>

#include "engine/di/Container.h"
#include "engine/net/Http.h"
#include "game/server/ApiException.h"
#include "game/server/ApiRequest.h"
#include "game/server/api/IApiClient.h"

namespace game {

class IApiTokenResolver;

class ApiClient : public IApiClient {
 public:
  void Init(std::string baseUrl, std::string appVersion, bool isOwnServer) override;
  const std::string& BaseUrl() const override { return _url; }
  std::string UrlProtocol() const override { return "https:"; }
  int AndroidSdkVersion() const override;

  engine::Task<std::string> Request(std::shared_ptr<ApiRequest> request) override;
  engine::Task<std::string> RestRequest(std::shared_ptr<ApiRequest> request) override;

  const std::optional<TokenPair>& GetTokenPair() const override { return _tokenPair; }
  void SetTokenPair(std::optional<TokenPair> pair) override { _tokenPair = std::move(pair); }
  engine::Task<> RefreshToken() override;

  int TimedOutSends() const override { return _timedOutSends; }

 private:
  // Both kinds are sent alike; `Json` only adds a log line with the duration.
  enum class Family { RawText, Json };
  /// The reply text, or why this one send gave none.
  using SendResult = std::variant<std::string, ApiException>;

  // Sending: ApiClient.cpp
  engine::Task<std::string> Send(std::shared_ptr<ApiRequest> request, Family family);
  engine::Task<SendResult> SendOnce(std::shared_ptr<ApiRequest> request, Family family);
  engine::HttpRequest MakeHttpRequest(const ApiRequest& request) const;
  void UpdateRetrying(ApiRequest& request);
  void ResetRetrying(ApiRequest& request);

  // Tokens: ApiClient.Tokens.cpp
  bool Authorized() const;
  engine::Task<> PassTokenGate();
  engine::Task<> FetchFreshPair();

  engine::Inject<IApiTokenResolver> _tokenResolver;
  std::string _url;
  std::string _version;
  bool _isOwnServer = false;
  int _nextRequestId = 0;
  int _retryingCount = 0;  ///< Requests that began repeating since a send last succeeded.
  // Only grows, so callers compare it with an earlier reading.
  int _timedOutSends = 0;

  std::optional<TokenPair> _tokenPair;
  // While this is unfinished, the token gate starts no second log-in.
  engine::Task<bool> _logIn;
  // The refresh under way, which overlapping `RefreshToken` calls await together instead of each
  // spending the refresh token.
  engine::Task<> _refresh;
};

}  // namespace game
