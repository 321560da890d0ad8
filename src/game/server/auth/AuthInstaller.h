/*
 * Declares the one static call that registers the login services.
 */
#pragma once

#include "engine/di/Container.h"

namespace game {

struct AuthInstaller {
  static void InstallBindings(engine::Container& container);
};

}  // namespace game
