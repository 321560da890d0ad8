#pragma once

#include "engine/di/Container.h"
#include "game/server/auth/AuthRepositories.h"

namespace game {

/// The stored login.
class AuthUserService {
 public:
  void SaveAuthUser(const AuthUser& user) { _authUserRepository->Set(user); }
  void ClearAuthUser() { _authUserRepository->Delete(); }
  std::optional<AuthUser> GetAuthUser() const { return _authUserRepository->Get(); }
  bool IsLoggedIn() const { return _authUserRepository->Exists(); }

 private:
  engine::Inject<AuthUserRepository> _authUserRepository;
};

}  // namespace game
