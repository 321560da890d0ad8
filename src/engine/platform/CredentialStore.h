#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/base/System.h"
#include "engine/platform/Crypto.h"

namespace engine {

/// Secrets by name, in an encrypted file that only its owner can read. A change is on the disk when the call returns.
/// Reach it with `Get<CredentialStore>()`.
class CredentialStore {
 public:
  CredentialStore();
  explicit CredentialStore(const std::filesystem::path& dataFolder);

  /// The data folder that holds the store.
  std::filesystem::path Folder() const { return _file.parent_path(); }

  /// Runs the action with the run's store when that is the folder's, or else with one made for the call: two stores
  /// of one folder in memory would write over each other's changes.
  template <class Action>
  static auto With(const std::filesystem::path& dataFolder, Action action) {
    if (CredentialStore* shared = engine::Find<CredentialStore>(); shared && shared->Folder() == dataFolder) {
      return action(*shared);
    }
    CredentialStore own(dataFolder);
    return action(own);
  }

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
