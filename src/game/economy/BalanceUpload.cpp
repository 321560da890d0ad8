#include "game/economy/BalanceUpload.h"

#include "engine/base/Log.h"
#include "engine/di/Container.h"
#include "engine/platform/Preferences.h"
#include "game/core/Device.h"
#include "game/core/PreferenceKeys.h"
#include "game/economy/CurrencyEndpoint.h"
#include "game/server/ApiException.h"

namespace game {
namespace {

using engine::Prefs;

/// Emeralds and keys.
std::pair<int, int> StoredBalances() { return {Prefs().GetInt(pref::kEmeralds), Prefs().GetInt(pref::kKeys)}; }

void MarkUnsent(bool isUnsent) {
  Prefs().SetInt(pref::kBalancesUnsent, isUnsent ? 1 : 0);
  Prefs().Save();
}

}  // namespace

engine::Task<bool> UploadBalances(int emeralds, int keys) {
  const CurrencyEndpoint& scripts = engine::Inject<IGameApiClient>()->Currency();
  const int player = PlayerId();
  // Marked beforehand, so that a game ended during the request does not go back to the server's older balances.
  MarkUnsent(true);
  bool isSent = false;
  try {
    std::pair stored = StoredBalances();
    co_await scripts.UpdateCurrency(player, emeralds, keys, DeviceId());
    // A repeated request may reach the server behind a newer one, and put the old balances back.
    while (player == PlayerId() && stored != StoredBalances()) {
      stored = StoredBalances();
      co_await scripts.UpdateCurrency(player, stored.first, stored.second, DeviceId());
    }
    isSent = true;
  } catch (const ApiException& failure) {
    engine::LogWarning("The balances could not be sent: {}", failure.what());
  }
  if (player == PlayerId()) MarkUnsent(!isSent);
  co_return isSent;
}

}  // namespace game
