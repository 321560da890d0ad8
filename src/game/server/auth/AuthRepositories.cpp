/*
 * Stores the login in the platform's credential store and the list of account kinds in the
 * preferences. Each login operation goes through Credentials(), which first moves over a login
 * still lying in the preferences, so no caller has to run that step.
 */
#include "game/server/auth/AuthRepositories.h"

#include <algorithm>

#include "engine/platform/CredentialStore.h"

namespace game {

namespace {

constexpr const char* kLoginKey = AuthUserRepository::REPOSITORY_KEY;

/// The protected storage, with any older login moved into it.
engine::CredentialStore& Credentials() {
  auto& credentials = engine::Get<engine::CredentialStore>();
  const std::string olderLogin = engine::Prefs().GetString(kLoginKey);
  if (!olderLogin.empty()) {
    // A login already in the protected storage wins, and the older one is then dropped. The
    // preference is deleted only after Set returns, so a Set that throws leaves the older copy for
    // the next call.
    if (!credentials.Find(kLoginKey)) credentials.Set(kLoginKey, olderLogin);
    engine::Prefs().DeleteKey(kLoginKey);
    engine::Prefs().Save();
  }
  return credentials;
}

}  // namespace

// Going through Credentials() matters here too: an older login left in the preferences would
// otherwise reappear on the next read.
void AuthUserRepository::Delete() { Credentials().Delete(kLoginKey); }

std::optional<std::string> AuthUserRepository::ReadText() { return Credentials().Find(kLoginKey); }

void AuthUserRepository::WriteText(const std::string& text) { Credentials().Set(kLoginKey, text); }

void AccountRepository::Create(AccountType defaultType) {
  if (!Exists()) Set({defaultType});
}

void AccountRepository::AddAccount(AccountType type) {
  std::vector<AccountType> types = Require();
  // A kind already listed is not added twice, and nothing is written.
  if (std::ranges::find(types, type) != types.end()) return;
  types.push_back(type);
  Set(types);
}

void AccountRepository::RemoveAccount(AccountType type) {
  std::vector<AccountType> types = Require();
  if (std::erase(types, type) > 0) Set(types);
}

}  // namespace game
