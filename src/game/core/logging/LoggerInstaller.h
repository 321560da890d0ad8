#pragma once

#include "engine/di/Container.h"

namespace game {

/// Binds `IGameLogger`: to the log shipper when the settings enable it, otherwise to the console alone.
struct LoggerInstaller {
  static void InstallBindings(engine::Container& container);
};

}  // namespace game
