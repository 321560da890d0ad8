/*
 * Compares the running version with the configured minimum and reports the application as expired
 * when it is lower or when either version cannot be read. The minimum comes from the config
 * service, so the config has to be loaded before IsExpired is called.
 */
#include "game/core/boot/CheckerAppVersion.h"

#include "engine/Engine.h"
#include "game/core/Device.h"
#include "game/core/IL10nService.h"
#include "game/core/Settings.h"
#include "game/core/loading/AppVersion.h"
#include "game/core/loading/ConfigService.h"
#include "game/server/ServerTrouble.h"
#include "game/ui/dialogs/DialogService.h"

namespace game {

bool CheckerAppVersion::IsExpired() {
  const auto running = ParseAppVersion(_settings->appVersion);
  const auto minimum = ParseAppVersion(_configService->MinAppVersion().value_or(""));
  if (!running || !minimum) {
    // A host that answered is no lost connection.
    const ServerTrouble trouble = engine::Get<ServerTroubles>().Latest();
    // Only these two troubles have a text of their own; any other, or none, falls back to the
    // general one.
    const char* text = trouble == ServerTrouble::kWrongAddress ? "WrongContentAddress"
                       : trouble == ServerTrouble::kBusy       ? "ServerBusy"
                                                               : "MinAppVeriosnErrorDescription";
    ShowAlert("MinAppVeriosnErrorTitle", text);
    return true;
  }
  // The minimum itself still passes: with a minimum of 1.4.0, a running 1.4.0 is let in.
  if (*running >= *minimum) return false;
  ShowAlert("MinAppVeriosnTitle", "MinAppVeriosnDescription");
  return true;
}

void CheckerAppVersion::ShowAlert(const char* titleKey, const char* textKey) const {
  _dialogService->ShowAlert(_l10NService->Message(titleKey), _l10NService->Message(textKey), QuitApplication);
}

}  // namespace game
