#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/Crypto.h"

namespace engine {

/// Secrets by name, in an encrypted file that only its owner can read. A change is on the disk when the call returns.
/// Reach it with `Get<CredentialStore>()`.
class CredentialStore {
 public:
  CredentialStore();
  explicit CredentialStore(const std::filesystem::path& dataFolder);

  std::optional<std::string> Find(const std::string& name) const;
  void Set(const std::string& name, std::string secret);
  void Delete(const std::string& name);

 private:
  void Save() const;

  std::filesystem::path _file;
  Sealer _sealer;
  std::map<std::string, std::string> _secrets;
};

}  // namespace engine
