#pragma once

#include <filesystem>
#include <string>

namespace engine {

enum class Platform { Android, Ios, Desktop };

/// Facts about this installation. The application fills in `Get<AppInfo>()` before anything else runs.
struct AppInfo {
  /// Where the player's files live: preferences, credentials, downloaded bundles.
  const std::filesystem::path& RequireDataFolder() const;
  /// Random, kept across runs, and readable only by its owner, since it doubles as the device's password.
  std::string DeviceId() const;

  std::filesystem::path dataFolder;
  /// Holds builtin/ and host/.
  std::filesystem::path contentFolder = DefaultContentFolder();
  /// The user's language as two lower-case letters: "en", "uk".
  std::string systemLanguage = DefaultLanguage();
  Platform platform = Platform::Desktop;
  /// Counted as Android counts; a desktop can do what a recent phone can.
  int systemApiLevel = 33;

  /// "content", beside the folder of the running program.
  static std::filesystem::path DefaultContentFolder();
  /// From the locale variables of the environment.
  static std::string DefaultLanguage();
};

}  // namespace engine
