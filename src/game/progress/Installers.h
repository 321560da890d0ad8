#pragma once

namespace engine {
class Container;
}

namespace game {

/// Binds `ProgressService` and `MigrationService`.
struct ProgressInstaller {
  static void InstallBindings(engine::Container& container);
};

/// Binds `SaveLoadService` and creates its host.
struct SaveLoadInstaller {
  static void InstallBindings(engine::Container& container);
};

struct AdminInstaller {
  static void InstallBindings(engine::Container& container);
};

}  // namespace game
