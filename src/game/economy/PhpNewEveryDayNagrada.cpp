/*
 * Starts the daily reward and promo steps, and claims the reward on the server. The component
 * registers itself at creation, so that the currency bar can ask for the pop-ups once its balances
 * are settled. A successful claim writes the new totals to the preferences before it returns.
 */
#include "game/economy/PhpNewEveryDayNagrada.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "game/core/Device.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/ReplyText.h"
#include "game/economy/DailyRewardEndpoint.h"
#include "game/economy/NewBuyInShopResources.h"
#include "game/economy/rewards/StartupSteps.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/ScriptForShopBarFortuneWell.h"
#include "game/home/ShowPromo.h"

namespace game {

using Self = PhpNewEveryDayNagrada;

namespace {

/// "claimed flag-day-emeralds-keys". Nothing when the server booked nothing; throws for a field that is no number.
std::optional<DailyRewardClaim> ParseClaim(const std::string& reply) {
  constexpr size_t kFieldCount = 4;
  const auto fields = SplitReply(reply, "-");
  // "1-3-250-4" yields 250 emeralds and 4 keys, while "0-3-250-4" yields nothing. The field count
  // is tested before any field is read.
  if (engine::Contains(reply, "false") || fields.size() < kFieldCount || engine::ParseInt(fields[0]) == 0) return {};
  return DailyRewardClaim{
      .claimed = true, .emeralds = engine::ParseInt(fields[2]), .keys = engine::ParseInt(fields[3])};
}

}  // namespace

REGISTER_COMPONENT(PhpNewEveryDayNagrada);

void Self::Describe(engine::Schema<Self>& schema) {
  schema.Field("cam", &Self::cam);
  schema.Field("panelAddress", &Self::_panelAddress).Required().Address();
}

void Self::OnCreate() { engine::Get<NameSpaceMain>().phpNewEveryDayNagrada = this; }

// Only the first call on this component can start the steps, since it sets `isStart`; the bar's
// repeated pulls make further calls harmless repeats.
void Self::LoadEverydaynagrada() {
  const auto bar = GetNode().Get<NewBuyInShopResources>()->ScriptForShopBarFortuneWell;
  // A story's shop is a copy of the currency canvas without the rest of the bar, and has no pop-ups.
  if (std::exchange(isStart, true) || !bar || !bar->IsRunning()) return;

  const StartupSequencer::Steps steps{std::make_shared<DailyRewardStep>(this, _panelAddress, cam),
                                      std::make_shared<PromoStep>(bar->GetNode().Get<ShowPromo>())};
  std::make_shared<StartupSequencer>(steps)->RunAsync();
}

engine::Task<DailyRewardClaim> Self::ClaimDailyRewardAsync() {
  std::optional<DailyRewardClaim> claim;
  // The parsing is inside the block too, because a field that is no number throws just as a failed
  // request may.
  try {
    claim = ParseClaim(co_await _apiClient->DailyReward().GetDailyReward(PlayerId(), DeviceId()));
  } catch (const std::exception& failure) {
    engine::LogWarning("error network in DailyReward Claim: {}", failure.what());
    co_return {};
  }
  // The server answered but booked nothing: the reward counts as claimed, with no amounts, and the
  // stored balances stay untouched.
  if (!claim) co_return {.claimed = true};

  // These are totals, so they replace the stored balances and are not added to them.
  engine::Prefs().SetInt(pref::kEmeralds, claim->emeralds);
  engine::Prefs().SetInt(pref::kKeys, claim->keys);
  engine::Prefs().Save();
  engine::LogInfo("DailyReward claimed: bril={} keys={}", claim->emeralds, claim->keys);
  co_return *claim;
}

}  // namespace game
