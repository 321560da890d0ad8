/*
 * Carries out the changes of account: taking over an older player's progress, resetting this
 * player, moving or unlinking an address, and deleting the account. A takeover fetches the older
 * player's record, switches ids and balances, and reloads the progress before play goes on. Saving
 * stays off throughout that switch so that two players' data cannot mix. Most steps dim the screen
 * first and offer a retry on failure, while unlinking on exit and deletion only log it.
 */
#include "game/home/account/PhpOnStart.h"
#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/LastMethod.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/ReplyText.h"
#include "game/core/SceneNames.h"
#include "game/core/assets/IAssetProvider.h"
#include "game/core/assets/IResourceLoader.h"
#include "game/economy/NewBuyInShopResources.h"
#include "game/economy/PhpNewEveryDayNagrada.h"
#include "game/home/CoverCache.h"
#include "game/home/InstantiateCover.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/NewAllObjectInMainMenu.h"
#include "game/home/NewHomeSceneScript.h"
#include "game/home/NewSaveLoadJson.h"
#include "game/home/account/AccountRecord.h"
#include "game/home/account/GoogleSignInAccount.h"
#include "game/home/account/PhpForEnterAccount.h"
#include "game/home/profile/ShowHideCanvasprofilAvatar.h"
#include "game/progress/ProgressService.h"
#include "game/progress/SaveLoadService.h"
#include "game/progress/migration/MigrationService.h"
#include "game/server/ServerTrouble.h"
#include "game/server/auth/AuthUserService.h"
#include "game/server/endpoints/EmailEndpoint.h"

namespace game {

namespace {

using engine::Prefs;

constexpr int kFreshEmeralds = 200;
constexpr int kFreshKeys = 2;
constexpr const char* kFreshDailyReward = "0-0";
constexpr auto kDeletionDelay = 0.4s;

// Only these three replies count as a refusal; any other reply lets the deletion proceed.
bool RefusesDeletion(std::string_view reply) { return reply == "false1" || reply == "false2" || reply == "false3"; }

}  // namespace

engine::Task<> PhpOnStart::ZagruzitDannieOnNewTelefone() {
  engine::Get<NameSpaceMain>().JsonAction = JsonAction::Update;
  allObjectInMainMenu->ShowDimming();
  _signIn->panelTakoiIgrokEst->SetActive(false);

  // Copied before the wait, so that the request and the resulting record name the same player even
  // if the sign-in component changes meanwhile.
  const int olderPlayer = _signIn->idOldPhone;
  AccountRecord account;
  try {
    account = AccountRecord::OfTakeover(olderPlayer, co_await _progressService->TransferProgressToNewPhoneOld(
                                                         olderPlayer, PlayerId(), _email, DeviceId()));
  } catch (const std::exception& failure) {
    OfferRetry(failure, &PhpOnStart::ZagruzitDannieOnNewTelefone);
    co_return;
  }
  // Nothing on this device has been switched until the server has handed over a readable record,
  // so a retry before this point starts from the former player's state.
  co_await SwitchToPlayer(account);
  ShowSignedIn(true);
  // Registered before the block check below. The lambda keeps its own copy of the record, because
  // this coroutine's locals do not outlive it.
  engine::Get<LastMethod>().SetlastMethod(
      [self = engine::Ref(this), account] { self->afterProverka(account.isOnOtherDevice); });
  ProverkaBlockAccount();
}

// An account still held by another device leads to the reset panel, and the dimming is not lifted
// here. Otherwise the balances are refreshed and the dimming goes.
void PhpOnStart::afterProverka(bool isOnOtherDevice) {
  if (isOnOtherDevice) {
    Conclude(allObjectInMainMenu->PanelObnulenie);
    return;
  }
  // The player who has arrived may have a daily reward waiting.
  if (const auto popUps = newBuyInShopResources->GetNode().Get<PhpNewEveryDayNagrada>()) popUps->isStart = false;
  RefreshBalances();
  allObjectInMainMenu->startHideCanvasLekoeZatemnenie();
}

// Replaces the former player with the given one, in a fixed order: stop saving, drop what is
// pending, change the id, set the balances, load the progress, and only then save again.
engine::Task<> PhpOnStart::SwitchToPlayer(AccountRecord account) {
  // What is in memory is still the former player's, and must never go out under the new id.
  _saveLoadService->DisableSave();
  _saveLoadService->DropMarks();
  // Drops the note of unsent balances, which belonged to the former player.
  Prefs().SetInt(pref::kBalancesUnsent, 0);
  StorePlayerId(account.playerId);
  // Follows the stored id, and both precede LoadData, so that loading begins under the new player.
  _authUserService->AdoptPlayer(account.playerId);
  // Balances go out as totals, and the key timer sends one without being asked.
  newBuyInShopResources->SetBalances(account.emeralds, account.keys);
  if (showHideCanvasprofilAvatar) showHideCanvasprofilAvatar->txtID->SetText(PlayerIdLabel());

  // There is no way out of this loop except a successful load. Going on without one would enable
  // saving while the former player's progress may still be in memory.
  while (!co_await LoadData()) {
    // Each failed round makes its own completion, which the retry button resolves. The lambda
    // holds a copy, so the button can still reach it while this coroutine waits.
    const engine::Completion<> retried;
    allObjectInMainMenu->ShowNetworkError([retried] { retried.Resolve(); });
    co_await retried.AsTask();
  }
  _saveLoadService->EnableSave();

  // Not awaited, so the home screen below is refreshed without waiting for the covers.
  LoadCovers();
  // The remaining steps only redraw the home screen, so other scenes can stop here.
  if (!scenes::IsActive(scenes::kHome)) co_return;
  const auto home = engine::Get<NameSpaceMain>().newSaveLoadJson->newHomeSceneScript;
  home->getTextUnderCover();
  home->ZapuskChooseHistory();
}

// Turns a failure into false instead of throwing, which lets SwitchToPlayer ask for a retry and
// call it again. Resources are loaded before the progress is loaded and migrated.
engine::Task<bool> PhpOnStart::LoadData() {
  try {
    co_await _resourceLoader->LoadResources();
    co_await _migrationService->LoadAndMigrate();
    co_return true;
  } catch (const std::exception& failure) {
    engine::LogError("The account's progress cannot be loaded: {}", failure.what());
    co_return false;
  }
}

// Loads missing covers one after another. Index 0 is skipped, so with five names the stories 1 to
// 4 are visited. A missing address or a failed load is logged and does not stop the rest.
engine::Task<> PhpOnStart::LoadCovers() {
  const auto& shared = engine::Get<NameSpaceMain>();
  const auto registry = shared.newSaveLoadJson->instantiateCover;
  for (int story = 1; story < std::ssize(registry->coverHistoryName); ++story) {
    if (shared.CachedCover(story)) continue;
    const std::optional<std::string> address = registry->GetCoverAddress(story);
    if (!address) {
      engine::LogError("[Cover] php load skipped i={} no cover names", story);
    } else if (const auto cover = co_await _assetProvider->Load<engine::Template>(*address)) {
      CacheCover(story, cover);
    } else {
      engine::LogError("[Cover] php load failed i={} address={}", story, *address);
    }
  }
}

// Resets this player to 200 emeralds and 2 keys, on the server first and on the device only after
// a "yes". A refusal is thrown into the same handler as a network failure, so both offer a retry
// and leave the local balances as they were. Success ends by leaving the profile.
engine::Task<> PhpOnStart::ObnulitTelefone() {
  allObjectInMainMenu->PanelObnulenie->SetActive(false);
  allObjectInMainMenu->ShowDimming();
  try {
    const std::string reply =
        co_await _progressService->ResetOldPhoneOld(std::to_string(PlayerId()), "", kFreshEmeralds, kFreshKeys, "",
                                                    static_cast<int>(DeviceState::Guest), kFreshDailyReward);
    if (CleanAsciiReply(reply) != "yes") throw std::runtime_error("the server refused to reset the account");
  } catch (const std::exception& failure) {
    OfferRetry(failure, &PhpOnStart::ObnulitTelefone);
    co_return;
  }
  Prefs().SetString(pref::kDailyReward, kFreshDailyReward);
  newBuyInShopResources->SetBalances(kFreshEmeralds, kFreshKeys);
  Prefs().Save();
  allObjectInMainMenu->startHideCanvasLekoeZatemnenie();
  _signIn->ZapuskViitiIzProfilya();
}

engine::Task<> PhpOnStart::ZapuskIzmenitUdalitpochtu() {
  try {
    co_await _apiClient->Email().DeleteEmail(PlayerId(), "");
  } catch (const std::exception& failure) {
    // Nothing waits for its reply, so nothing stops for it, as on a server that takes no writes for now: the check
    // of every start finds the address still linked to a player who has left, and unlinks it again.
    engine::Get<ServerTroubles>().Withdraw(failure);
    engine::LogWarning("The address is not unlinked for now: {}", failure.what());
  }
}

// Takes the address from the older player and gives it to this one. The order matters: SaveEmail
// runs only after the unlinking has succeeded, and has its own retry if the linking fails.
engine::Task<> PhpOnStart::ZapuskIzmenitUdalitpochtuOldTelefon() {
  allObjectInMainMenu->ShowDimming();
  _signIn->panelTakoiIgrokEst->SetActive(false);
  try {
    co_await _apiClient->Email().DeleteEmail(_signIn->idOldPhone, "");
  } catch (const std::exception& failure) {
    OfferRetry(failure, &PhpOnStart::ZapuskIzmenitUdalitpochtuOldTelefon);
    co_return;
  }
  _signIn->phpForEnterAccount->SaveEmail();
}

engine::Task<> PhpOnStart::ZapuskIzmenitUdalitOurIDEmail() {
  allObjectInMainMenu->ShowDimming();
  co_await engine::Wait(kDeletionDelay);
  try {
    const std::string reply = co_await _apiClient->Email().DeleteAccount(PlayerId(), "", DeviceId());
    // Thrown to share the handler below, which leaves the player's id and sign-in mark in place
    // and lifts the dimming.
    if (RefusesDeletion(CleanAsciiReply(reply))) throw std::runtime_error("the server refused");
  } catch (const std::exception& failure) {
    engine::LogWarning("The account was not deleted: {}", failure.what());
    allObjectInMainMenu->startHideCanvasLekoeZatemnenie();
    co_return;
  }
  // Saving is stopped before the id is removed, so that no progress is saved for the deleted
  // player while the application closes.
  _saveLoadService->DisableSave();
  Prefs().DeleteKey(pref::kPlayerId);
  Prefs().DeleteKey(pref::kSignInMark);
  // Writes the removals out before quitting; otherwise the next start could still find the deleted
  // player's id.
  Prefs().Save();
  QuitApplication();
}

}  // namespace game
