/*
 * Start-up runs as a chain of checks, each step beginning the next. `OnCreate` publishes this
 * controller and its panels in `NameSpaceMain`, then `OnStart` loads the menu bar. On the home
 * scene the stored sign-in mark and device state then choose between a closing panel and two
 * server checks, first for a block and then for the device. The checks are joined through the
 * action kept in `LastMethod`, so it has to be set before the block check runs. A failed step goes
 * through `OfferRetry`, which hands that same step to the network-error panel.
 */
#include "game/home/account/PhpOnStart.h"

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "game/core/IL10nService.h"
#include "game/core/LastMethod.h"
#include "game/core/Panels.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/core/ReplyText.h"
#include "game/core/SceneNames.h"
#include "game/core/StartNotices.h"
#include "game/economy/NewBuyInShopResources.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/NewAllObjectInMainMenu.h"
#include "game/home/ScriptForShopBarFortuneWell.h"
#include "game/home/account/GoogleSignInAccount.h"
#include "game/home/profile/ShowHideCanvasprofilAvatar.h"
#include "game/server/auth/AuthUserService.h"
#include "game/server/endpoints/AccountEndpoint.h"
#include "game/ui/dialogs/DialogService.h"

namespace game {

namespace {

constexpr const char* kMenuBarAddress = "GOForShopBarFortuneWell";
constexpr auto kMaintenanceCloseDelay = 0.4s;

/// The stored state stands in for one that this check does not answer with.
DeviceState ParseDeviceState(std::string_view reply) {
  // An empty or null reply counts as a guest, while a number outside the range from `Guest` to
  // `OnOtherDevice` falls back to the stored state. The range test relies on the order of the
  // enumerators, so moving one in `DeviceState` changes which replies are accepted.
  const std::string text = CleanAsciiReply(reply);
  if (text.empty() || text == kNullReply) return DeviceState::Guest;
  const auto state = static_cast<DeviceState>(engine::ParseInt(text));
  const bool isKnown = state >= DeviceState::Guest && state <= DeviceState::OnOtherDevice;
  return isKnown ? state : StoredDeviceState();
}

}  // namespace

REGISTER_COMPONENT(PhpOnStart);

void PhpOnStart::Describe(engine::Schema<PhpOnStart>& schema) {
  // The strings are the names the schema binds under and need not match the members: "getFB" fills
  // `_signIn`, and "UrlForPhpScripts" fills `_scriptsPath`.
  schema.Field("getFB", &PhpOnStart::_signIn).Required();
  schema.Field("allObjectInMainMenu", &PhpOnStart::allObjectInMainMenu).Required();
  schema.Field("showHideCanvasprofilAvatar", &PhpOnStart::showHideCanvasprofilAvatar);
  schema.Field("numScene", &PhpOnStart::_numScene);
  schema.Field("email", &PhpOnStart::_email);
  schema.Field("UrlForPhpScripts", &PhpOnStart::_scriptsPath);
  schema.Handler("ZagruzitDannieOnNewTelefone", &PhpOnStart::ZagruzitDannieOnNewTelefone);
  schema.Handler("ObnulitTelefone", &PhpOnStart::ObnulitTelefone);
  schema.Handler("ZapuskIzmenitUdalitpochtuOldTelefon", &PhpOnStart::ZapuskIzmenitUdalitpochtuOldTelefon);
  schema.Handler("ZapuskIzmenitUdalitOurIDEmail", &PhpOnStart::ZapuskIzmenitUdalitOurIDEmail);
  schema.Handler("ClickOnBtnTechnicalWork", &PhpOnStart::ClickOnBtnTechnicalWork);
  schema.Handler("ExitGame", &PhpOnStart::ExitGame);
}

void PhpOnStart::OnCreate() {
  StorePlayerId(PlayerId());
  _authUserService->AdoptPlayer(PlayerId());
  // Other components reach this controller through the shared object; the e-mail recovery, for
  // one, takes `phpOnStart` from it. A controller created later replaces the earlier one here.
  auto& shared = engine::Get<NameSpaceMain>();
  shared.pathToPhpScripts = _scriptsPath;
  shared.newAllObjectInMainMenu = allObjectInMainMenu;
  shared.phpOnStart = this;
}

void PhpOnStart::OnStart() {
  InstallMenuBar();
  if (!scenes::IsActive(scenes::kProfile)) TellStartNotices();
}

void PhpOnStart::TellStartNotices() const {
  const engine::Inject<IL10nService> l10n;
  for (const StartNotices::Notice& notice : engine::Get<StartNotices>().Take()) {
    // A notice without a title key is shown as a plain notice, the others as an alert with a
    // title.
    if (notice.titleKey.empty()) {
      engine::Inject<DialogService>()->ShowNotice(l10n->Message(notice.textKey));
    } else {
      engine::Inject<DialogService>()->ShowAlert(l10n->Message(notice.titleKey), l10n->Message(notice.textKey));
    }
  }
}

engine::Task<> PhpOnStart::InstallMenuBar() {
  // The dimming stays up through the whole chain. On the profile scene it is lifted once the bar
  // is placed; on the home scene by `Conclude`, by the device check, or by `OfferRetry`.
  allObjectInMainMenu->ShowDimming();
  const auto load = engine::Library().Load<engine::Template>(kMenuBarAddress);
  // The holder gets the handle before the wait, so it has it while the load is still running.
  RemoteAssetHolder::Find()->shopAddress = load;
  const auto bar = co_await load;
  // The scene may have gone during the load, so no member is touched before this test.
  if (IsDestroyed()) co_return;
  if (!bar) {
    OfferRetry(std::runtime_error("ERROR LOAD SHOP EMERALDS AND KEYS: " + load.Error()), &PhpOnStart::InstallMenuBar);
    co_return;
  }
  PlaceMenuBar(bar);
  if (scenes::IsActive(scenes::kProfile)) {
    allObjectInMainMenu->startHideCanvasLekoeZatemnenie();
  } else {
    StartAfterLoadEmeraldsAndKey();
  }
}

void PhpOnStart::PlaceMenuBar(const std::shared_ptr<engine::Template>& bar) {
  engine::Get<NameSpaceMain>().goForShopBarFortuneWell = bar;
  const MenuBarLayout layout = scenes::IsActive(scenes::kProfile) ? menubar::kProfile : menubar::kHome;
  // `RefreshBalances` goes through this reference, so it must not be called before the bar is in
  // place.
  newBuyInShopResources = ScriptForShopBarFortuneWell::Place(layout)->newBuyInShopResources;
}

void PhpOnStart::StartAfterLoadEmeraldsAndKey() {
  // The mark is read once here, and `ActOnDeviceState` later compares the server's answer with
  // this copy.
  _markAtStart = StoredSignInMark();
  const DeviceState state = StoredDeviceState();
  // The order of the cases matters. A stored block ends the start without asking the server. Next,
  // any chosen sign-in outranks a stored `OnOtherDevice`: with the mark `Guest` and that state,
  // the server is still asked. Only without a mark does the stored state pick the panel.
  if (state == DeviceState::Blocked) {
    Conclude(allObjectInMainMenu->PanelAccountBlock);
  } else if (_markAtStart != SignInMark::NotChosen) {
    // Set first, because `ProverkaBlockAccount` runs whatever is stored here when the account is
    // not blocked.
    engine::Get<LastMethod>().SetlastMethod([self = engine::Ref(this)] { self->GetproverkaTelefonaStart(); });
    ProverkaBlockAccount();
  } else if (state == DeviceState::OnOtherDevice) {
    Conclude(allObjectInMainMenu->PanelObnulenie);
  } else {
    Conclude(allObjectInMainMenu->PanelVhod);
  }
}

engine::Task<> PhpOnStart::ProverkaBlockAccount() {
  std::string reply;
  try {
    reply = CleanAsciiReply(co_await _apiClient->Account().CheckAccountBlock(PlayerId(), DeviceId()));
  } catch (const std::exception& failure) {
    // Whoever asked for the check, it goes on with the device check. The retry repeats the check itself, so that a
    // lost connection cannot let a blocked account past.
    engine::Get<LastMethod>().SetlastMethod([self = engine::Ref(this)] { self->GetproverkaTelefonaStart(); });
    OfferRetry(failure, &PhpOnStart::ProverkaBlockAccount);
    co_return;
  }
  if (IsDestroyed()) co_return;
  // The reply is compared as text with the decimal number of `Blocked`.
  if (reply == std::to_string(static_cast<int>(DeviceState::Blocked))) {
    Conclude(allObjectInMainMenu->PanelAccountBlock);
  } else {
    engine::Get<LastMethod>().Run();
  }
}

engine::Task<> PhpOnStart::GetproverkaTelefonaStart() {
  DeviceState state{};
  try {
    state = ParseDeviceState(co_await _apiClient->Account().CheckHowSigin(PlayerId()));
  } catch (const std::exception& failure) {
    OfferRetry(failure, &PhpOnStart::GetproverkaTelefonaStart);
    co_return;
  }
  // The success path lifts the dimming here, before any panel opens; the failure path leaves that
  // to `OfferRetry`.
  allObjectInMainMenu->startHideCanvasLekoeZatemnenie();
  ActOnDeviceState(state);
}

// Compares the server's state with the mark from start-up. `Linked` with the mark `Email`
// refreshes the balances if `_numScene` is 1 and does nothing if it is 0. `Linked` with the mark
// `Guest` calls `ZapuskViitiIzProfilya`, as does a `Guest` state whatever the mark.
void PhpOnStart::ActOnDeviceState(DeviceState state) {
  const bool isLinked = state == DeviceState::Linked;
  const bool isSignedIn = _markAtStart == SignInMark::Email || _markAtStart == SignInMark::SocialAccount;
  if (state == DeviceState::OnOtherDevice) {
    allObjectInMainMenu->PanelObnulenie->SetActive(true);
  } else if (state == DeviceState::Guest || (isLinked && _markAtStart == SignInMark::Guest)) {
    _signIn->ZapuskViitiIzProfilya();
  } else if (isLinked && isSignedIn && _numScene == 1) {
    RefreshBalances();
  }
}

void PhpOnStart::RefreshBalances() const { newBuyInShopResources->GetBrillianti(); }

void PhpOnStart::RefreshBalancesAfterBlockCheck() {
  // This only stores the action; the caller starts the check. If that check's request fails, its
  // handler stores the device check instead.
  engine::Get<LastMethod>().SetlastMethod([self = engine::Ref(this)] { self->RefreshBalances(); });
}

engine::Routine PhpOnStart::ClickOnBtnTechnicalWork() {
  return SetActiveLater(this, allObjectInMainMenu->PanelTechnicalWork, false, kMaintenanceCloseDelay);
}

void PhpOnStart::ShowSignedIn(bool isSignedIn) const {
  // The field is not required by the schema, so it may be unset.
  if (!showHideCanvasprofilAvatar) return;
  showHideCanvasprofilAvatar->btnExit->SetActive(isSignedIn);
  showHideCanvasprofilAvatar->btnEnter->SetActive(!isSignedIn);
}

void PhpOnStart::Conclude(const engine::Ref<engine::Node>& panel) const {
  panel->SetActive(true);
  allObjectInMainMenu->startHideCanvasLekoeZatemnenie();
}

void PhpOnStart::OfferRetry(const std::exception& failure, Step retry) {
  // Logged before the test below, so a failure is recorded even when the component is already gone
  // and no panel can be shown.
  engine::LogWarning("{}", failure.what());
  if (IsDestroyed()) return;
  allObjectInMainMenu->ShowNetworkError([self = engine::Ref(this), retry] { (*self.*retry)(); });
  allObjectInMainMenu->startHideCanvasLekoeZatemnenie();
}

}  // namespace game
