#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "engine/net/Http.h"
#include "game/core/Settings.h"

namespace app {

/// How one run of the game is set up.
struct LaunchOptions {
  std::filesystem::path dataFolder;
  glm::ivec2 screenSize{1080, 2400};
  /// Its addresses may be left empty for `UseLocalServer` to fill in.
  game::Settings settings;

  /// Sets the game server, or the host of content and config. A missing scheme means HTTPS. Throws for an address
  /// that is neither HTTPS nor plain HTTP to this machine.
  void SetServer(const std::string& address);
  void SetContentHost(const std::string& address);

  bool NeedsLocalServer() const { return settings.serverUrl.empty() || settings.contentUrl.empty(); }
  /// Points whatever has no address yet at the local server.
  void UseLocalServer(const std::string& baseUrl);
};

using engine::IsPlainLoopback;

/// "1080x2400". Throws for anything else.
glm::ivec2 ParseScreenSize(const std::string& text);

/// The game's folder in the user's XDG data folder.
std::filesystem::path DefaultDataFolder();

}  // namespace app
