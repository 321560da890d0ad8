#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "game/server/auth/AuthModels.h"

namespace game {

class IGoogleSignInService;

/// What one sign-in with a platform account proves.
struct AccountCredentials {
  std::string AccountLogin;  ///< The account's id at the sign-in service.
  game::AccountType AccountType = game::AccountType::FAKE;
  std::map<std::string, std::string> AccountParams;

  /// Throws when the key is already present.
  void AddParam(const std::string& key, std::string value);
};

class AdapterException : public std::runtime_error {
 public:
  explicit AdapterException(const std::string& message, bool cancelled = false)
      : std::runtime_error(message), Cancelled(cancelled) {}

  bool Cancelled;  ///< The player backed out.
};

/// Turns a platform's sign-in into credentials.
class IAccountAdapter {
 public:
  virtual ~IAccountAdapter() = default;

  virtual void Configure() {}
  /// Throws `AdapterException`.
  virtual engine::Task<AccountCredentials> SignIn() = 0;
  virtual engine::Task<> SignOut() = 0;
};

/// After one success it tries silently first, and asks the player only when that fails.
class GoogleAccountAdapter : public IAccountAdapter {
 public:
  engine::Task<AccountCredentials> SignIn() override;
  engine::Task<> SignOut() override;

  /// 0 when the platform's services can be used; -1 when they cannot even be asked.
  static int GetPlayServicesAvailabilityCode();

 private:
  engine::Inject<IGoogleSignInService> _signInService;
  bool _signed = false;
};

}  // namespace game
