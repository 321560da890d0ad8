#pragma once

#include "engine/di/Container.h"
#include "game/server/auth/AuthRepositories.h"

namespace game {

class IGameApiClient;

/// The stored login.
class AuthUserService {
 public:
  void SaveAuthUser(const AuthUser& user) { _authUserRepository->Set(user); }
  void ClearAuthUser() { _authUserRepository->Delete(); }
  std::optional<AuthUser> GetAuthUser() const { return _authUserRepository->Get(); }
  bool IsLoggedIn() const { return _authUserRepository->Exists(); }

  /// Makes the login that of this player on this device. A login of another player is replaced,
  /// and that player's tokens are dropped.
  void AdoptPlayer(int playerId);

 private:
  engine::Inject<IGameApiClient> _apiClient;
  engine::Inject<AuthUserRepository> _authUserRepository;
};

}  // namespace game
