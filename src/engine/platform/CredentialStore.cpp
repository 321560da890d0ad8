/*
 * Keeps the secrets in a map in memory and mirrors it to one sealed file: construction decrypts
 * the whole map, and a change rewrites the whole file.
 */
#include "engine/platform/CredentialStore.h"

#include <nlohmann/json.hpp>

#include "engine/base/System.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"

namespace engine {

CredentialStore::CredentialStore() : CredentialStore(Get<AppInfo>().RequireDataFolder()) {}

CredentialStore::CredentialStore(const std::filesystem::path& dataFolder)
    : _file(dataFolder / "credentials"), _sealer(dataFolder) {
  if (!std::filesystem::exists(_file)) return;
  // A file that cannot be read counts as empty text, which `Unseal` turns down, so it too is set
  // aside and the store starts empty.
  const auto json = _sealer.Unseal(ReadFile(_file).value_or(""));
  if (json) {
    nlohmann::json::parse(*json).get_to(_secrets);
  } else {
    SetAsideDamagedFile(_file, "it cannot be decrypted");
  }
}

std::optional<std::string> CredentialStore::Find(const std::string& name) const {
  const auto found = _secrets.find(name);
  return found == _secrets.end() ? std::nullopt : std::optional(found->second);
}

void CredentialStore::Set(const std::string& name, std::string secret) {
  _secrets[name] = std::move(secret);
  Save();
}

void CredentialStore::Delete(const std::string& name) {
  // Deleting an unknown name leaves the file untouched.
  if (_secrets.erase(name) > 0) Save();
}

void CredentialStore::Save() const { WriteFileAtomically(_file, _sealer.Seal(nlohmann::json(_secrets).dump())); }

}  // namespace engine
