#pragma once

#include <filesystem>
#include <string>

namespace engine {

enum class Platform { Android, Ios, Desktop };

/// Facts about this installation. The application fills in `Get<AppInfo>()` before anything else runs.
struct AppInfo {
  /// Where the player's files live: preferences, credentials, downloaded bundles.
  const std::filesystem::path& RequireDataFolder() const;
  /// Random, kept across runs, and readable only by its owner, since it doubles as the device's password. It is the
  /// player's login, so it is kept twice, in its own file and in the credential store, and read from whichever copy is
  /// sound; blanks around it and the case of its letters do not matter.
  std::string DeviceId() const;
  /// Whether this run found the device id damaged in both places, and so had to make a new one.
  bool WasDeviceIdLost() const;

  std::filesystem::path dataFolder;
  /// Holds builtin/ and host/.
  std::filesystem::path contentFolder = DefaultContentFolder();
  /// The user's language as two lower-case letters: "en", "uk".
  std::string systemLanguage = DefaultLanguage();
  Platform platform = Platform::Desktop;
  /// Counted as Android counts; a desktop can do what a recent phone can.
  int systemApiLevel = 33;

  /// The folder of the running program.
  static std::filesystem::path ProgramFolder();
  /// "content", beside the folder of the running program.
  static std::filesystem::path DefaultContentFolder();
  /// From the locale variables of the environment.
  static std::string DefaultLanguage();
};

}  // namespace engine
