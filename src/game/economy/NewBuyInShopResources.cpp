/*
 * Pulls the server's balances, reconciles them with the device's and keeps the bar up to date. The
 * stored numbers are shown first; a pull then either adopts the server's totals or, when unsent
 * changes exist, keeps the device's and uploads them. Only after that do the sign-in notice or the
 * start's pop-ups follow, and a timer arms the next pull. A failed pull sets no new timer but
 * leaves itself as the action to repeat.
 */
#include "game/economy/NewBuyInShopResources.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Device.h"
#include "game/core/NewLoadIdEmail.h"
#include "game/core/Panels.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/ReplyText.h"
#include "game/economy/BalanceUpload.h"
#include "game/economy/CurrencyEndpoint.h"
#include "game/economy/NewHidegroupImage.h"
#include "game/economy/PhpNewEveryDayNagrada.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/NewAllObjectInMainMenu.h"
#include "game/home/ScriptForShopBarFortuneWell.h"
#include "game/server/ApiException.h"
#include "game/story/controller/StoryKeys.h"

namespace game {

using engine::Prefs;

namespace {

constexpr auto kPullInterval = 120s;
constexpr const char* kAccountNoticeShown = "EnterFacebook";

void StartPopUps(int road) {
  engine::LogInfo("Briliant {}: {}", road, Prefs().GetInt(pref::kEmeralds));
  if (const auto popUps = engine::Get<NameSpaceMain>().phpNewEveryDayNagrada) popUps->LoadEverydaynagrada();
}

}  // namespace

REGISTER_COMPONENT(NewBuyInShopResources);

void NewBuyInShopResources::Describe(engine::Schema<NewBuyInShopResources>& schema) {
  using Self = NewBuyInShopResources;
  schema.Field("valueEmeralds", &Self::valueEmeralds).Required();
  schema.Field("valueKeys", &Self::valueKeys).Required();
  schema.Field("timerKey", &Self::timerKey).Required();
  schema.Field("ScriptForShopBarFortuneWell", &Self::ScriptForShopBarFortuneWell).Required();
  schema.Field("newLoadIdEmail", &Self::newLoadIdEmail);
  schema.Field("animKeyDown", &Self::animKeyDown);
  schema.Field("EmeraldsSwitchButton", &Self::EmeraldsSwitchButton);
  schema.Field("emeraldPanel", &Self::emeraldPanel);
  schema.Field("keyPanel", &Self::keyPanel);
  schema.Handler("ShowEmeraldSection", &Self::ShowEmeraldSection);
  schema.Handler("ShowKeySection", &Self::ShowKeySection);
}

void NewBuyInShopResources::OnCreate() {
  auto& shared = engine::Get<NameSpaceMain>();
  ShowStoredBalances();
  shared.newBuyInShopResources = this;
  allObjectInMainMenu = shared.newAllObjectInMainMenu;
  // Started before the timer below, whose countdown waits for this fetch.
  _clock.Fetch("Error GetRealTime Ad: ");
  if (JsonActionExtension::CanUpdateEmeralds(shared.JsonAction)) GetBrillianti();
  // Only resumes a stored deadline; a missing one is set after a pull, when the number of keys is
  // settled.
  if (JsonActionExtension::CanStartKeyTimer(shared.JsonAction) && kNextKeyDue.Exists()) zapuskOtchetKeys();
}

void NewBuyInShopResources::ShowStoredBalances() {
  KonechnieIzumrudi = Briliant = Prefs().GetInt(pref::kEmeralds);
  konechnieKeys = Keys = Prefs().GetInt(pref::kKeys);
  valueEmeralds->SetText(std::to_string(Briliant));
  valueKeys->SetText(std::to_string(Keys));
}

void NewBuyInShopResources::GetBrillianti() {
  engine::Log(engine::LogLevel::Debug, "GetBrillianti+++++++++++++++++++++++");
  isOnStart = true;
  getBriliantfromDB();
}

engine::Task<> NewBuyInShopResources::getBriliantfromDB() {
  // Takes the arming back at once, so one call of `GetBrillianti` leads to one request.
  if (!std::exchange(isOnStart, false)) co_return;
  std::vector<std::string> reply;
  try {
    reply = SplitReply(co_await _apiClient->Currency().GetCurrency(PlayerId(), DeviceId()), "+");
  } catch (const ApiException& failure) {
    engine::LogWarning("The balances could not be fetched: {}", failure.what());
  }
  // The next scene's bar pulls for itself, and this reply may be older than what has been spent there.
  if (IsDestroyed()) co_return;
  // An exception leaves the reply empty, so a failed request and a malformed answer both end here.
  if (reply.size() < 3) {
    SetRetry(&NewBuyInShopResources::GetBrillianti);
    co_return ShowNetworkError();
  }

  // During maintenance the balances in the reply are ignored, but the next pull is still scheduled
  // below.
  if (reply[2] == "1") {
    ShowMaintenance();
  } else {
    AdoptBalances(engine::ParseInt(reply[0]), engine::ParseInt(reply[1]));
    // Has to finish before the follow-up, whose pop-ups may claim a daily reward that the server
    // adds to its own totals.
    co_await SendUnsentBalances();
    // The bar may have been destroyed during the upload.
    if (IsDestroyed()) co_return;
    FollowUpSignIn();
  }
  engine::Get<NameSpaceMain>().JsonAction = JsonAction::NotUpdate;
  // Replaces a wait that is still running, so a pull started by hand does not add a second loop.
  Restart(ZaciklivanieGetEmerraldsyAndKeys());
}

void NewBuyInShopResources::SetBalances(int emeralds, int keys) {
  // Cleared first, because `AdoptBalances` stores the passed totals only when nothing counts as
  // unsent.
  Prefs().SetInt(pref::kBalancesUnsent, 0);
  AdoptBalances(emeralds, keys);
}

// If the server reports 50 emeralds and the device holds 40 with the unsent flag set, 40 stays and
// is uploaded afterwards; without the flag, 50 replaces it. The server's numbers are remembered in
// both cases, for the comparison that follows.
void NewBuyInShopResources::AdoptBalances(int serverEmeralds, int serverKeys) {
  _serverEmeralds = serverEmeralds;
  _serverKeys = serverKeys;
  // Keys that were handed over and never taken belong to a launch that did not arrive: the server refunds it.
  if (Prefs().GetInt(pref::kBalancesUnsent) == 0 || Prefs().HasKey(pref::kKeysHandedOver)) {
    Prefs().SetInt(pref::kEmeralds, serverEmeralds);
    Prefs().SetInt(pref::kKeys, serverKeys);
    Prefs().Save();
  }
  // Reads the preferences back, whichever side won, and moves the count targets along, so that a
  // running count ends at the new number.
  ShowStoredBalances();
  if (Keys < kRefilledKeys) {
    zapuskOtchetKeys();
  } else {
    OnKeysFull();
  }
}

// Before anything that the server books itself, since it would start from its older totals.
engine::Task<> NewBuyInShopResources::SendUnsentBalances() {
  if (_serverEmeralds == Briliant && _serverKeys == Keys) co_return Prefs().SetInt(pref::kBalancesUnsent, 0);
  // On failure the flag and the known server totals stay as they are, and a later pull tries
  // again.
  if (!co_await UploadBalances(Briliant, Keys)) co_return;
  // Read again because the upload goes on to send balances that changed while it ran, so the
  // numbers passed in may be outdated.
  _serverEmeralds = Prefs().GetInt(pref::kEmeralds);
  _serverKeys = Prefs().GetInt(pref::kKeys);
}

// Without a sign-in choice nothing opens. A guest, a player who has seen the account notice and
// one whose stored email contains a dot get the pop-ups. Anyone else gets the notice, once, and
// the pop-ups follow with a later pull.
void NewBuyInShopResources::FollowUpSignIn() {
  const bool hasChosen = Prefs().HasKey(pref::kSignInMark);
  VhodGuest = !hasChosen || StoredSignInMark() == SignInMark::Guest;
  if (VhodGuest || Prefs().HasKey(kAccountNoticeShown)) {
    if (hasChosen) StartPopUps(1);
  } else if (engine::Contains(Prefs().GetString(pref::kEmail), ".")) {
    StartPopUps(0);
  } else if (allObjectInMainMenu && allObjectInMainMenu->PanelYouEnterFaceBook) {
    allObjectInMainMenu->ShowDimming();
    ShowPanel(allObjectInMainMenu->PanelYouEnterFaceBook, allObjectInMainMenu->showPanel);
    Prefs().SetInt(kAccountNoticeShown, 1);
  }
}

// Waits only once: the pull it starts schedules the next wait when it succeeds. Switching the flag
// off therefore ends the loop at the next turn.
engine::Routine NewBuyInShopResources::ZaciklivanieGetEmerraldsyAndKeys() {
  co_await engine::Wait(kPullInterval);
  if (isActiveZaciklivanieGetEmerraldsyAndKeys) GetBrillianti();
}

void NewBuyInShopResources::SetRetry(void (NewBuyInShopResources::*operation)()) {
  // Holds a reference that is tested when the button is pressed, so repeating does nothing once
  // the bar is gone. Each operation replaces the one set before it.
  ScriptForShopBarFortuneWell->Lastmethods = [bar = engine::Ref(this), operation] {
    if (bar) std::invoke(operation, *bar);
  };
}

void NewBuyInShopResources::ShowNetworkError() const {
  // A story copies this canvas without the rest of the menu bar, and reports its own errors.
  if (ScriptForShopBarFortuneWell->IsRunning()) ScriptForShopBarFortuneWell->ShowNetworkError();
  HideDimming();
}

void NewBuyInShopResources::ShowMaintenance() const {
  if (!allObjectInMainMenu || !allObjectInMainMenu->PanelTechnicalWork) return;
  const auto& panel = allObjectInMainMenu->PanelTechnicalWork;
  // Periodic pulls can report maintenance again and again, so a panel that is already open is not
  // shown anew.
  if (!panel->IsActiveSelf()) ShowPanel(panel, allObjectInMainMenu->showPanel);
}

void NewBuyInShopResources::HideDimming() const {
  if (allObjectInMainMenu) allObjectInMainMenu->HideDimmingAtOnce();
}

void NewBuyInShopResources::getidAndEmailToPanelnetworkError() const {
  if (!newLoadIdEmail) return;
  newLoadIdEmail->idFortext = std::to_string(PlayerId());
  newLoadIdEmail->supportEmail = Prefs().GetString(pref::kSupportEmail);
}

void NewBuyInShopResources::ShowEmeraldSection() const {
  // Switched off directly instead of through `Close`, which would slide it out and tell a story
  // that the shop was closed.
  keyPanel->GetNode().SetActive(false);
  emeraldPanel->Open();
}

void NewBuyInShopResources::ShowKeySection() const {
  emeraldPanel->GetNode().SetActive(false);
  keyPanel->Open();
}

void NewBuyInShopResources::startDestroyThis() const { GetNode().Destroy(); }

}  // namespace game
