/*
 * Builds the wheel's screen and prepares it behind a dimming. Open runs one of two step functions:
 * CreateScreen, which loads and wires a new screen and then goes on to PrepareScreen, or
 * PrepareScreen alone for a screen that exists. Their result decides whether the screen is
 * animated in or closed through HideRuletka. The flags they branch on are written by PhpFortune
 * while its requests are awaited. `_opening` keeps two openings from overlapping.
 */
#include "game/fortune/OpenFortuneWheelNew.h"

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/ui/Button.h"
#include "game/core/Panels.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/core/notifications/NotificationManager.h"
#include "game/core/utils/SceneProbes.h"
#include "game/economy/NewBuyInShopResources.h"
#include "game/economy/ads/NewReklamaScript.h"
#include "game/fortune/FortuneWheel.h"
#include "game/fortune/PhpFortune.h"
#include "game/fortune/RestoredSuperPrize.h"
#include "game/home/ScriptForShopBarFortuneWell.h"
#include "game/wardrobe/data/KupitNaryad.h"

namespace game {

using Self = OpenFortuneWheelNew;

namespace {
constexpr const char* kScreen = "CanvasRuletka";
constexpr auto kBeforeVersionCheck = 0.1s;
}  // namespace

REGISTER_COMPONENT(OpenFortuneWheelNew);

void Self::Describe(engine::Schema<Self>& schema) {
  schema.Field("scriptForShop", &Self::scriptForShop).Required();
  schema.Field("newReklama", &Self::newReklama).Required();
  schema.Field("notificationManager", &Self::notificationManager).Required();
  schema.Field("fortuneOpenButton", &Self::fortuneOpenButton).Required();
  schema.Handler("CreateCanvasFortune", &Self::CreateCanvasFortune);
  schema.Handler("ShowRuletka", &Self::ShowRuletka);
}

void Self::OnCreate() {
  phpScript = GetNode().Get<PhpFortune>();
  kupitNaryad = GetNode().Get<KupitNaryad>();
}

void Self::CreateCanvasFortune() {
  // `fortuneWheel` stays empty until the template has loaded, so the test of `_opening` is what
  // stops a second call from starting a second load in the meantime.
  if (fortuneWheel || !_opening.IsDone()) return;
  scriptForShop->newBuyInShopResources->getidAndEmailToPanelnetworkError();
  _opening = Open(&Self::CreateScreen);
}

engine::Task<> Self::ShowRuletka() {
  // Needs an existing screen. `_opening` is tested after the wait, so an opening that began
  // meanwhile is noticed.
  if (!co_await fortuneWheel->CheckUpdateArrayThing() || !_opening.IsDone()) co_return;
  _opening = Open(&Self::PrepareScreen);
}

engine::Task<> Self::Open(engine::Task<bool> (Self::*steps)()) {
  canvasLegkoeZatemnenie = &engine::FindComponent<NewZatemnenieObject>(engine::Search::All)->GetNode();
  ShowPanel(canvasLegkoeZatemnenie, scriptForShop->showPanels);
  // VisualHideFortunePanel turns the button on again, after a shown screen and after a closed one.
  fortuneOpenButton->SetInteractable(false);

  bool isShown = false;
  // An exception leaves `isShown` false, so the code after the handler closes the wheel. That also
  // empties `fortuneWheel`, without which the retry given to the error window would be ignored by
  // CreateCanvasFortune.
  try {
    isShown = co_await (this->*steps)();
  } catch (const std::exception& failure) {
    if (IsDestroyed()) co_return;
    engine::LogError("The fortune wheel could not be opened: {}", failure.what());
    scriptForShop->ShowNetworkError([self = engine::Ref(this)] { self->CreateCanvasFortune(); });
  }
  if (isShown) {
    Animate(&fortuneWheel->GetNode(), scriptForShop->showPanels);
  } else {
    HideRuletka();
  }
  VisualHideFortunePanel();
}

engine::Task<bool> Self::CreateScreen() {
  // Despite its name this only asks whether the wheel is on. It comes before the load, so a failed
  // request ends the opening with nothing to release.
  co_await phpScript->DisableFortuneWheel();
  if (oshibkaSeti) co_return false;

  const auto load = engine::Library().Load<engine::Template>(kScreen);
  // The holder keeps the handle for as long as the screen lives; HideRuletka releases it from
  // there.
  RemoteAssetHolder::Find()->FortuneWellAddress = load;
  const auto screen = co_await load;
  if (IsDestroyed()) co_return false;
  if (!screen) {
    scriptForShop->ShowNetworkError();
    co_return false;
  }

  // The links must be complete before PrepareScreen runs: its requests go through `phpScript`,
  // which drops every wheel reply while its own `fortuneWheel` is empty.
  fortuneWheel = engine::Instantiate(screen)->Get<FortuneWheel>();
  fortuneWheel->openFortuneWheelNew = this;
  fortuneWheel->phpScript = phpScript;
  fortuneWheel->kupitNaryad = kupitNaryad;
  phpScript->fortuneWheel = fortuneWheel;
  co_return co_await PrepareScreen();
}

engine::Task<bool> Self::PrepareScreen() {
  if (oshibkaSeti) co_return false;
  co_await fortuneWheel->_timerFortune->GetRealTime();
  fortuneWheel->UpdateUiValue();
  if (!co_await fortuneWheel->RandomCreateGarantOrGetSpinCount()) co_return false;
  if (!co_await phpScript->OpenFortuneWheel()) co_return false;
  // A wheel that is switched off still has something to show, the update panel, so the result is
  // true.
  if (!isDisableFortuneWheel) {
    fortuneWheel->ShowUpdatePanel();
    co_return true;
  }

  co_await engine::Wait(kBeforeVersionCheck);
  // A false here skips the remaining steps but keeps the screen open.
  if (!co_await fortuneWheel->CheckUpdateArrayThing()) co_return true;
  fortuneWheel->CreatePreviewPanel();
  if (!isTrueRestore) co_return false;
  // The order matters: the first call can mark more prizes as won, and the second reads those
  // marks to decide whether the restore button appears.
  fortuneWheel->restored->CheckRestoreOldValue();
  fortuneWheel->restored->CheckValueJson();
  fortuneWheel->SetThingNames();
  co_await ResumeDay();

  fortuneWheel->ShowWheel();
  // A pull in the middle of a spin would show its prize twice.
  scriptForShop->newBuyInShopResources->isActiveZaciklivanieGetEmerraldsyAndKeys = false;
  co_return true;
}

engine::Task<> Self::ResumeDay() {
  const engine::Ref<TimerFortune> timer = fortuneWheel->_timerFortune;
  // A new timer starts only when the spins before the paid ones are used up and none is running.
  // With the flag at 1, say, SetTimer is skipped and Timer alone continues the day.
  if (fortuneWheel->_numberOfSpin >= wheel::kSpinsBeforePaid && timer->timerIsRunning == 0) {
    co_await timer->SetTimer();
    fortuneWheel->ActiveTimerUi();
  }
  co_await timer->Timer();
}

void Self::VisualHideFortunePanel() {
  HidePanel(canvasLegkoeZatemnenie, scriptForShop->hidePanels);
  fortuneOpenButton->SetInteractable(true);
}

void Self::HideRuletka() {
  if (!fortuneWheel) return;
  fortuneWheel->GetNode().Destroy();
  // An empty reference is what lets CreateCanvasFortune open the wheel again.
  fortuneWheel = {};
  RemoteAssetHolder::Find()->FortuneWellAddress.Release();
  const auto balances = scriptForShop->newBuyInShopResources;
  // std::exchange sets the flag back to true and returns its old value. The balance is therefore
  // fetched only if the flag was off, as a fully prepared wheel leaves it; an opening that ended
  // earlier causes no extra request.
  if (!std::exchange(balances->isActiveZaciklivanieGetEmerraldsyAndKeys, true)) balances->GetBrillianti();
}

}  // namespace game
