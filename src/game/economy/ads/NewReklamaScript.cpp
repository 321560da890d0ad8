/*
 * Takes a rewarded advert from the button press to its reward. The emerald path checks the server,
 * waits for an advert, shows it, then pays and spends one of the allowance; the wheel path skips
 * the allowance and ends in a spin. Both meet in ShowAd, and a preference written before the
 * advert tells CancelReward which reward is due. The tasks held in _networkCheck and _watching
 * keep a second press from starting the same step twice.
 */
#include "game/economy/ads/NewReklamaScript.h"

#include "engine/Engine.h"
#include "engine/platform/IAdNetwork.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/Panels.h"
#include "game/core/PreferenceKeys.h"
#include "game/economy/CurrencyEndpoint.h"
#include "game/economy/NewBuyInShopResources.h"
#include "game/economy/ads/IAdService.h"
#include "game/fortune/FortuneWheel.h"
#include "game/fortune/OpenFortuneWheelNew.h"
#include "game/home/ScriptForShopBarFortuneWell.h"
#include "game/server/ApiException.h"

namespace game {

using engine::Prefs;
using Self = NewReklamaScript;

namespace {

/// 1 when the advert that is showing pays for a spin, 0 when it pays emeralds.
constexpr const char* kAdvertIsForWheel = "rewar";
constexpr const char* kSpinPrizeAwarded = "AwardedGift";
constexpr int kSceneThatForgetsMissingAdvert = 10;
constexpr auto kBeforeAdvert = 0.3s;
constexpr auto kBeforeReward = 0.1s;
constexpr auto kPanelFade = 0.4s;

// Writes and logs only on the change from 0 to 1, so repeated failures leave a single note until
// an advert is shown.
void NoteMissingAdvert() {
  if (Prefs().GetInt(pref::kAdvertWasMissing) != 0) return;
  Prefs().SetInt(pref::kAdvertWasMissing, 1);
  engine::LogInfo("Reklama NO ready");
}

}  // namespace

REGISTER_COMPONENT(NewReklamaScript);

void Self::Describe(engine::Schema<Self>& schema) {
  schema.Field("scriptForShopBar", &Self::scriptForShopBar).Required();
  schema.Field("PanelForAddsAndFortuneWell", &Self::PanelForAddsAndFortuneWell).Required();
  schema.Field("PanelNagradaZareklamu", &Self::PanelNagradaZareklamu).Required();
  schema.Field("PanelReklamaNEDostupna", &Self::PanelReklamaNEDostupna).Required();
  schema.Field("PanelRewardTimerNeVishel", &Self::PanelRewardTimerNeVishel).Required();
  schema.Field("goTimer", &Self::goTimer).Required();
  schema.Field("textTimer", &Self::textTimer).Required();
  schema.Field("kakayaScena", &Self::kakayaScena);
  schema.Handler("ZapuskProsmotrReklami", &Self::ZapuskProsmotrReklami);
  schema.Handler("UserChoseToWatchAdMainMenu", &Self::UserChoseToWatchAdMainMenu);
  schema.Handler("ShowMainMenuAd", &Self::ShowMainMenuAd);
  schema.Handler("UserChoseToWatchAdMainMenuForWheel", &Self::UserChoseToWatchAdMainMenuForWheel);
  schema.Handler("onBtnClosePanelNagradaZaReklamu", &Self::onBtnClosePanelNagradaZaReklamu);
  schema.Handler("onBtnClosePanelOnClickReklamaNeDostupna", &Self::onBtnClosePanelOnClickReklamaNeDostupna);
  schema.Handler("onBtnRepeatPanelOnClickReklamaNeDostupna", &Self::onBtnRepeatPanelOnClickReklamaNeDostupna);
  schema.Handler("onBtnClosePanelOnClickReklamaTimerNeVishel", &Self::onBtnClosePanelOnClickReklamaTimerNeVishel);
  schema.Handler("Obnullit", &Self::Obnullit);
  schema.Handler("TurnOffOnisAddNotReady", &Self::TurnOffOnisAddNotReady);
  schema.Handler("StartOtchet", &Self::StartOtchet);
}

void Self::OnCreate() {
  if (kakayaScena == kSceneThatForgetsMissingAdvert) Prefs().SetInt(pref::kAdvertWasMissing, 0);
  // The stored count must be loaded before the clock is fetched, since the countdown that may
  // follow works from it.
  LoadAllowance();
  GetRealTime();
}

void Self::OnFocus(bool focused) {
  if (focused) GetRealTime();
}

void Self::ZapuskProsmotrReklami() {
  if (isAddNotReady) return ShowPanel(PanelRewardTimerNeVishel, scriptForShopBar->showPanels);
  // Leaves this same method with the bar, so that the press can be repeated after a network
  // failure.
  scriptForShopBar->Lastmethods = [self = engine::Ref(this)] { self->ZapuskProsmotrReklami(); };
  if (_networkCheck.IsDone()) _networkCheck = CheckNetwork();
}

// The answer to the request is not used; that it arrives at all is the check. An ApiException
// opens the network error panel and no advert is shown.
engine::Task<> Self::CheckNetwork() {
  try {
    co_await engine::Inject<IGameApiClient>()->Currency().GetKeyTimer();
  } catch (const ApiException& failure) {
    engine::LogWarning("Error network: {}", failure.what());
    scriptForShopBar->newBuyInShopResources->getidAndEmailToPanelnetworkError();
    co_return scriptForShopBar->ShowNetworkError();
  }
  ShowMainMenuAd();
}

// Presses are ignored until the running attempt is over, including its short wait, the loading
// dialog and the advert itself.
void Self::ShowMainMenuAd() {
  if (_watching.IsDone()) _watching = WaitAdd();
}

engine::Task<> Self::WaitAdd() {
  co_await engine::Wait(kBeforeAdvert);
  Prefs().SetInt(kAdvertIsForWheel, 0);
  // The allowance is tested here as well, because ShowMainMenuAd can be reached without the test
  // in ZapuskProsmotrReklami.
  if (isAddNotReady || IsDestroyed()) co_return;
  if (!co_await _adService->EnsureRewarded()) {
    NoteMissingAdvert();
    co_return ShowPanel(PanelReklamaNEDostupna, scriptForShopBar->showPanels);
  }
  // Allows one payment for the advert about to be shown; CancelReward takes this permission back
  // when it pays.
  rewardShowing = false;
  co_await ShowAd();
}

// Neither tests nor spends the emerald allowance, so the wheel's advert can be watched even when
// none of the others is left.
engine::Task<bool> Self::ShowFortuneWheelAd() {
  Prefs().SetInt(kAdvertIsForWheel, 1);
  if (co_await _adService->EnsureRewarded()) co_return co_await ShowAd();
  NoteMissingAdvert();
  co_return false;
}

bool Self::UserChoseToWatchAdMainMenuForWheel() {
  constexpr auto kKind = engine::AdKind::Rewarded;
  auto& network = engine::PhoneService<engine::IAdNetwork>();
  Prefs().SetInt(kAdvertIsForWheel, 1);
  if (!network.IsLoaded(kKind) || !network.CanShow(kKind)) {
    // Asks the network to load only when no shortage has been noted yet, so this must come before
    // NoteMissingAdvert, which sets that note. Further presses do not ask again until the note is
    // cleared.
    if (Prefs().GetInt(pref::kAdvertWasMissing) == 0) network.Cache(kKind);
    NoteMissingAdvert();
    return false;
  }
  Prefs().SetInt(pref::kAdvertWasMissing, 0);
  network.Show(kKind);
  engine::LogInfo("Reklama ready");
  return true;
}

// The result goes back to the caller without waiting for the reward, which CancelReward gives on
// its own a moment later. Any ending other than Success pays nothing.
engine::Task<bool> Self::ShowAd() {
  Prefs().SetInt(pref::kAdvertWasMissing, 0);
  const bool wasWatched = co_await _adService->ShowRewarded() == AdStatus::Success;
  if (wasWatched) CancelReward();
  co_return wasWatched;
}

// The exchange sets rewardShowing as it tests it, so a second call for the same advert finds it
// true and pays no emeralds.
engine::Task<> Self::CancelReward() {
  co_await engine::Wait(kBeforeReward);
  if (Prefs().GetInt(kAdvertIsForWheel) == 1) {
    co_await SpinWheel();
  } else if (!std::exchange(rewardShowing, true)) {
    PayEmeralds();
  }
}

// The only place that spends from the allowance, so an advert that was closed early or failed
// costs the player nothing.
void Self::PayEmeralds() {
  ShowPanel(PanelNagradaZareklamu, scriptForShopBar->showPanels);
  SpendAdvert();
  Prefs().SetInt(pref::kBalancesUnsent, 1);
  scriptForShopBar->newBuyInShopResources->KupitIzumrudi(kAdvertReward);
}

// Does nothing unless the wheel exists and its _adIsFinished flag is set. The flag is cleared as
// it is read, so one setting gives at most one spin. The wheel's timer is set before the spin
// starts.
engine::Task<> Self::SpinWheel() {
  const engine::Ref<FortuneWheel> wheel = scriptForShopBar->GetNode().Get<OpenFortuneWheelNew>()->fortuneWheel;
  if (!wheel || !std::exchange(wheel->_adIsFinished, false)) co_return;
  co_await wheel->_timerFortune->SetTimer();
  Prefs().SetInt(kSpinPrizeAwarded, 0);
  wheel->StartWheelMethod();
}

engine::Routine Self::Hide(const engine::Ref<engine::Node>& panel) const {
  return HidePanel(panel, scriptForShopBar->hidePanels, kPanelFade);
}

void Self::onBtnClosePanelNagradaZaReklamu() {
  scriptForShopBar->newBuyInShopResources->PlashkaBriliantFortune();
  Hide(PanelNagradaZareklamu);
}

void Self::onBtnClosePanelOnClickReklamaNeDostupna() { Hide(PanelReklamaNEDostupna); }

void Self::onBtnClosePanelOnClickReklamaTimerNeVishel() { Hide(PanelRewardTimerNeVishel); }

engine::Routine Self::onBtnRepeatPanelOnClickReklamaNeDostupna() {
  // Waits for the panel to be gone, because the new attempt may have to show the same panel again.
  co_await Hide(PanelReklamaNEDostupna);
  ShowMainMenuAd();
}

}  // namespace game
