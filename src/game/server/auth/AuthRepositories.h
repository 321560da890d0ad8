#pragma once

#include "game/core/utils/LocalPrefsSingleRepository.h"
#include "game/server/auth/AuthModels.h"

namespace game {

/// Keeps the stored login in the platform's protected storage. One that an older installation left
/// in the preferences is moved there on first use.
class AuthUserRepository : public ISingleModelRepository<AuthUser> {
 public:
  static constexpr const char* REPOSITORY_KEY = "login";

  void Delete() override;

 protected:
  std::optional<std::string> ReadText() override;
  void WriteText(const std::string& text) override;
};

/// The kinds of account that this device's player is known by.
class AccountRepository : public LocalPrefsSingleRepository<std::vector<AccountType>> {
 public:
  static constexpr const char* REPOSITORY_KEY = "accountTypes";

  AccountRepository() : LocalPrefsSingleRepository(REPOSITORY_KEY) {}

  /// Starts the list, unless there is one. The other two throw while there is none.
  void Create(AccountType defaultType);
  void AddAccount(AccountType type);
  void RemoveAccount(AccountType type);
};

}  // namespace game
