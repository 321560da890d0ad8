#pragma once

#include "app/LaunchOptions.h"
#include "app/desktop/DesktopServices.h"
#include "engine/scene/World.h"

namespace engine {
class Window;
}

namespace app {

/// One run of the game in a window, put together the same way for a player and for a playtest.
class GameRun {
 public:
  /// Sets the platform up. A playtest pins clock and chance between this and `Start`.
  GameRun(engine::Window& window, LaunchOptions options, DesktopAccess access);

  void Start();
  engine::World& World() { return _world; }

 private:
  LaunchOptions _options;
  engine::World _world;
};

}  // namespace app
