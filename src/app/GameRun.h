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
  GameRun(LaunchOptions options, DesktopAccess access);

  /// From now on, frames are drawn into the window.
  void Show(engine::Window& window);
  /// For a server that started after the options were read.
  void UseLocalServer(const std::string& baseUrl) { _options.UseLocalServer(baseUrl); }
  void Start();
  engine::World& World() { return _world; }

 private:
  LaunchOptions _options;
  engine::World _world;
};

}  // namespace app
