/*
 * Sells avatars and covers for emeralds and keeps the owned lists in step with the server. A
 * purchase runs from OpenBuyingDialog through BuyForEmeralds to AwaitPayment, which grants the
 * picture once the charge stands; buyAvatars or buyCovers then sends the list, or loads the
 * server's first. `_offered` is what the dialog shows, while `_unconfirmed` is what is charged but
 * not yet settled: it blocks a second purchase and lets OnDisable finish the first.
 * `_knowsServerLists` turns true with the first merge.
 */
#include "game/home/profile/ShowHideCanvasprofilAvatar.h"
#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Device.h"
#include "game/core/Panels.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/ReplyText.h"
#include "game/economy/NewBuyInShopResources.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/NewAllObjectInMainMenu.h"
#include "game/home/ScriptForShopBarFortuneWell.h"
#include "game/home/profile/ProfileEndpoints.h"
#include "game/server/ApiException.h"

namespace game {
namespace {

using Self = ShowHideCanvasprofilAvatar;

constexpr auto kLoadDelay = 2s;
constexpr auto kPaymentPoll = 0.1s;
constexpr auto kDialogFade = 0.4s;
constexpr std::string_view kNewRecordReply = "1-1";

/// A save that fails is made up for by the next load, which finds the purchase in the device's copy.
engine::Task<> LogOutcome(engine::Task<std::string> save) {
  // Awaited inside the try, so a failed request ends in the log and the caller carries on after
  // it.
  try {
    const std::string reply = CleanReply(co_await save);
    if (reply == "false2") co_return engine::LogWarning("error ne vernie znacheniya");
    if (reply == "false1") co_return engine::LogWarning("Create new player");
    engine::LogInfo("buyed:");
  } catch (const std::exception& failure) {
    engine::LogWarning("oshibka load oboi: {}", failure.what());
  }
}

}  // namespace

engine::Task<> Self::loadAvatarsCovers() {
  co_await engine::Wait(kLoadDelay);
  // The component may be destroyed during a wait, so this is asked after each one before members
  // are touched again.
  if (IsDestroyed()) co_return;
  engine::LogInfo("{}", PlayerId());
  std::string reply;
  try {
    reply = CleanReply(co_await _apiClient->AvatarProfile().LoadAvatars(PlayerId()));
  } catch (const ApiException& failure) {
    co_return engine::LogWarning("oshibka load oboi: {0}  ----result: {0}", failure.what());
  }
  if (IsDestroyed()) co_return;

  if (reply == "false2") co_return engine::LogWarning("error nevernie znacheniya");
  if (reply == "false1") co_return engine::LogWarning("error ne sozdalsya player");
  if (reply == kNewRecordReply) {
    engine::LogInfo("Create new player");
    // Empty lists make Merge report whatever this player bought on the device as lacking, and it
    // is then sent.
    co_return MergeServerLists("", "");
  }
  const std::vector<std::string> lists = engine::Split(reply, "####");
  // Thrown before the merge, so `_knowsServerLists` is not set by a reply that could not be read.
  if (lists.size() < 2) throw std::runtime_error("the server sent no lists of owned pictures: " + reply);
  MergeServerLists(lists[0], lists[1]);
  engine::LogInfo("textLoad buyedOboi: {}", reply);
}

void Self::MergeServerLists(const std::string& avatars, const std::string& covers) {
  _knowsServerLists = true;
  if (_avatars.Merge(avatars)) SaveAvatars();
  if (_covers.Merge(covers)) SaveCovers();
}

engine::Task<> Self::SaveAvatars() {
  co_await LogOutcome(_apiClient->AvatarProfile().SaveAvatars(std::to_string(PlayerId()), _avatars.Flags()));
  if (!IsDestroyed()) engine::Get<NameSpaceMain>().newAllObjectInMainMenu->startHideCanvasLekoeZatemnenie();
}

engine::Task<> Self::SaveCovers() {
  co_await LogOutcome(_apiClient->Covers().SaveCovers(std::to_string(PlayerId()), _covers.Flags()));
}

void Self::OpenBuyingDialog(std::string productID) {
  const std::vector<std::string> fields = engine::Split(productID, "-");
  // One text carries price, index and kind: "120-3-avatar" gives 120, 3 and true, and without
  // "-avatar" the product is a cover. Fewer than two fields make `at` throw.
  _offered = {engine::ParseInt(fields.at(0)), engine::ParseInt(fields.at(1)), engine::Contains(productID, "-avatar")};
  engine::LogInfo("{}", fields[0]);
  _priceLabel->SetText(fields[0]);
  ShowPanel(panelContentBuy, showPanel);
  btnEmeralds->SetInteractable(!_unconfirmed);
}

void Self::BuyForEmeralds() {
  // Stops a second tap from charging again while the dialog fades. OpenBuyingDialog enables the
  // button again when no payment is open.
  btnEmeralds->SetInteractable(false);
  ClosePanelContentBuy();
  if (engine::Prefs().GetInt(pref::kEmeralds) < _offered.value().price) {
    const auto panels = engine::Get<NameSpaceMain>().newAllObjectInMainMenu;
    return ShowPanel(panels->PanelNehvataetResources, panels->showPanel);
  }
  AwaitPayment(*_offered);
}

void Self::ClosePanelContentBuy() const { HidePanel(panelContentBuy, hidePanel, kDialogFade); }

// Takes the product by value, because the dialog may be opened for another one and overwrite
// `_offered` during the wait.
engine::Routine Self::AwaitPayment(Product paidFor) {
  const auto bar = ScriptForShopBarFortuneWell::Live()->newBuyInShopResources;
  // Read before the charge, to tell a refund of this payment from earlier ones: a count that goes
  // from 2 to 3 means that the emeralds were given back.
  const int refundsBefore = bar->emeraldRefunds;
  // Set before the charge, so that OnDisable finds the purchase however early the scene goes.
  _unconfirmed = paidFor;
  bar->isAfterAvatarsCavers = true;
  bar->KupitIzumrudi(-paidFor.price);
  while (bar->isAfterAvatarsCavers && bar->emeraldRefunds == refundsBefore) co_await engine::Wait(kPaymentPoll);

  _unconfirmed.reset();
  bar->isAfterAvatarsCavers = false;
  if (bar->emeraldRefunds != refundsBefore) {
    bar->ScriptForShopBarFortuneWell->Lastmethods = {};  // The charge is taken back: nothing is left to repeat.
    co_return;
  }
  paidFor.isAvatar ? buyAvatars(paidFor.index) : buyCovers(paidFor.index);
}

// Neither sends its list before the server's own is merged in: it would go over what the player owns.

void Self::buyAvatars(int num) {
  // Grant writes the device's copy before any request goes out. While the server's lists are
  // unknown, the load merges them, finds this picture lacking and sends the full list.
  _avatars.Grant(num);
  engine::LogInfo("stringValueOboi: {}", _avatars.Flags());
  _knowsServerLists ? SaveAvatars() : loadAvatarsCovers();
}

void Self::buyCovers(int num) {
  _covers.Grant(num);
  engine::LogInfo("stringValueCovers: {}", _covers.Flags());
  _knowsServerLists ? SaveCovers() : loadAvatarsCovers();
}

// A picture that is charged must not be lost with the scene, nor its price come back with the next pull.
void Self::OnDisable() {
  // Emptied as it is read, so a second call grants nothing. No list is sent from here: this
  // player's next merge finds the picture in the device's copy.
  const auto paidFor = std::exchange(_unconfirmed, {});
  if (!paidFor) return;
  engine::Prefs().SetInt(pref::kBalancesUnsent, 1);
  (paidFor->isAvatar ? _avatars : _covers).Grant(paidFor->index);
}

}  // namespace game
