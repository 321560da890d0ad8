#pragma once

#include <stdexcept>

#include "engine/di/Container.h"
#include "game/server/ApiEndpoint.h"

namespace game {

class AuthUserService;

/// A reply that should have held a token pair held none.
class TokenException : public std::runtime_error {
 public:
  TokenException() : std::runtime_error("Ошибка обновления токена") {}
};

class AuthEndpoint : public ApiEndpoint {
 public:
  static constexpr int RETRY_COUNT = 5;

  using ApiEndpoint::ApiEndpoint;

  /// Logs in: obtains a whole new pair, holds it, and notes its refresh token in the stored login.
  /// Yields true or throws.
  engine::Task<bool> RefreshToken(int playerId, std::string password) const;

 private:
  engine::Inject<AuthUserService> _authUserService;
};

}  // namespace game
