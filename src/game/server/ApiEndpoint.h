#pragma once

#include "game/server/IGameApiClient.h"

namespace game {

/// Base of the object for one family of server scripts. It yields replies as they came: cleaning
/// and reading them is the caller's business.
class ApiEndpoint {
 public:
  explicit ApiEndpoint(IGameApiClient& apiClient) : _apiClient(apiClient) {}

 protected:
  /// Posts these fields with the request defaults and yields the reply text.
  engine::Task<std::string> Post(std::string path, const ApiRequest::Fields& fields) const {
    return _apiClient.Request(ApiRequest::Create(std::move(path)).AddParams(fields).Build());
  }

  IGameApiClient& _apiClient;
};

}  // namespace game
