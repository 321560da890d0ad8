#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/Signal.h"
#include "game/server/TokenPair.h"

namespace game {

class ApiException;
class ApiRequest;

/// Posts forms to a server, with time limits, immediate repeats and the bearer token. The game
/// reaches it through `IGameApiClient`.
class IApiClient {
 public:
  virtual ~IApiClient() = default;

  /// `isOwnServer`: the server is the one that the game runs itself, so that its full disk is this device's.
  virtual void Init(std::string baseUrl, std::string appVersion, bool isOwnServer) = 0;
  virtual const std::string& BaseUrl() const = 0;
  virtual std::string UrlProtocol() const = 0;
  virtual int AndroidSdkVersion() const = 0;

  /// Yields the reply text or throws. Repeats are counted off on the request itself, so a caller
  /// that sends it again has only the rest.
  virtual engine::Task<std::string> Request(std::shared_ptr<ApiRequest> request) = 0;
  /// The same for a script that answers in JSON; each of its sends is logged with its duration.
  virtual engine::Task<std::string> RestRequest(std::shared_ptr<ApiRequest> request) = 0;

  virtual const std::optional<TokenPair>& GetTokenPair() const = 0;
  virtual void SetTokenPair(std::optional<TokenPair> pair) = 0;
  /// Trades the refresh token for a new pair and holds that. Calls that overlap share one request.
  virtual engine::Task<> RefreshToken() = 0;

  /// How many sends of requests in this run heard nothing from the server for their time, whether or not they were
  /// repeated.
  virtual int TimedOutSends() const = 0;

  /// Raised once when a request has failed for good.
  engine::Signal<const ApiRequest&, const ApiException&> OnError;
  /// Raised with true for each repeat of a request, and with false when a send succeeds again.
  engine::Signal<const ApiRequest&, bool> OnRetry;
};

}  // namespace game
