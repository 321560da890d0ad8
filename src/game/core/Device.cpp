/*
 * Reads and writes the player's identity and sign-in marks in the preferences, so they outlast a
 * run. The functions keep no state of their own, and the storing ones save at once.
 */
#include "game/core/Device.h"

#include <fmt/format.h>

#include "engine/di/Container.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/Settings.h"

namespace game {

using engine::Prefs;

int PlayerId() { return Prefs().GetInt(pref::kPlayerId); }

std::string DeviceId() { return engine::Get<engine::AppInfo>().DeviceId(); }

std::string PadPlayerId(int playerId) { return fmt::format("{:0>10}", playerId); }

std::string PlayerIdLabel() { return "ID " + Prefs().GetString(pref::kPlayerIdText); }

void StorePlayerId(int playerId) {
  Prefs().SetInt(pref::kPlayerId, playerId);
  Prefs().SetString(pref::kPlayerIdText, PadPlayerId(playerId));
  // PlayerIdLabel reads the text form back, so that must be stored first: 123 gives "0000000123"
  // and then "ID 0000000123".
  Prefs().SetString(pref::kPlayerIdLabel, PlayerIdLabel());
  Prefs().Save();
}

// The enum's numbers are the stored form, so renumbering them would change what existing
// preferences mean.
DeviceState StoredDeviceState() { return static_cast<DeviceState>(Prefs().GetInt(pref::kDeviceState)); }

SignInMark StoredSignInMark() { return static_cast<SignInMark>(Prefs().GetInt(pref::kSignInMark)); }

void StoreSignIn(SignInMark mark, const std::string& email) {
  Prefs().SetInt(pref::kSignInMark, static_cast<int>(mark));
  Prefs().SetString(pref::kEmail, email);
  Prefs().Save();
}

// Settings must be bound even when an address is stored, because the fallback is evaluated before
// the call.
std::string SupportEmail() { return Prefs().GetString(pref::kSupportEmail, engine::Inject<Settings>()->supportEmail); }

void QuitApplication() { engine::World::Current().RequestQuit(); }

}  // namespace game
