#pragma once

#include <optional>
#include <string>

#include "game/core/Lang.h"
#include "game/core/logging/GrafanaLogSettings.h"

namespace game {

/// What a deployment decides. The application fills this in and hands it to `Start`; from then on
/// it is a service like any other: `engine::Inject<Settings>`.
///
/// An address that begins with "//" is reached over HTTPS.
struct Settings {
  /// The game server's base. It ends in "/": script paths are appended to it as they are.
  std::string serverUrl;
  /// The game server is the one that the game runs itself, whose disk is this device's. Another server on this
  /// machine is a shared one like any other.
  bool isServerOwn = false;
  /// The root of the content host (catalogues, bundles, story files), without a closing "/".
  std::string contentUrl;
  /// The host of the global config document, without a closing "/".
  std::string configUrl;
  /// The visual editor's server, ending in "/"; empty, it is the game server.
  std::string editorServerUrl;

  std::string appVersion = "2.5.1";
  std::string storePageUrl = "https://fablewick.example/download";
  std::string partnerPageUrl = "https://fablewick.example/partner";
  /// Shown to a player whose device has never heard the server's own support address.
  std::string supportEmail = "support@fablewick.example";
  /// The OAuth client of the game's server project at the sign-in service.
  std::string googleWebClientId;
  /// The application keys of the game's account at the advertising network.
  std::string androidAdKey;
  std::string iosAdKey;

  GrafanaLogSettings log;

  /// Replaces the player's stored language at start.
  std::optional<Lang> language;

  /// The built-in scene that the run opens first; empty, the boot scene. A name that holds "VisualEditor" starts the
  /// visual editor in place of the game.
  std::string firstScene;

  /// A developer's run: it skips the minimum-version gate and allows the test sign-in.
  bool development = false;
};

}  // namespace game
