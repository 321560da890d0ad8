#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/di/Container.h"

namespace game {

class AuthUserService;
class IGameApiClient;

/// Obtains a token pair by logging in. Both forms yield true or throw.
class IApiTokenResolver {
 public:
  virtual ~IApiTokenResolver() = default;

  /// With the stored login.
  virtual engine::Task<bool> Resolve() = 0;
  virtual engine::Task<bool> Resolve(int playerId, std::string password) = 0;
};

class TokenResolver : public IApiTokenResolver {
 public:
  engine::Task<bool> Resolve() override;
  engine::Task<bool> Resolve(int playerId, std::string password) override;

 private:
  engine::Inject<IGameApiClient> _apiClient;
  engine::Inject<AuthUserService> _authUserService;
};

}  // namespace game
