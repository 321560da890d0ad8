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

namespace game {
namespace {

using Self = ShowHideCanvasprofilAvatar;

constexpr auto kLoadDelay = 2s;
constexpr auto kPaymentPoll = 0.1s;
constexpr auto kDialogFade = 0.4s;
constexpr std::string_view kNewRecordReply = "1-1";

/// The cleaned reply; throws for a refusal.
std::string Accepted(const std::string& rawReply) {
  std::string reply = CleanReply(rawReply);
  if (reply == "false1" || reply == "false2") throw std::runtime_error("the server answered " + reply);
  return reply;
}

}  // namespace

engine::Task<> Self::loadAvatarsCovers() {
  co_await engine::Wait(kLoadDelay);
  if (IsDestroyed()) co_return;
  std::vector<std::string> lists(2);
  try {
    const std::string reply = Accepted(co_await _apiClient->AvatarProfile().LoadAvatars(PlayerId()));
    if (reply != kNewRecordReply) lists = engine::Split(reply, "####");
    if (lists.size() < 2) throw std::runtime_error("the reply holds no lists");
  } catch (const std::exception& failure) {
    co_return engine::LogWarning("oshibka load oboi: {}", failure.what());
  }
  if (IsDestroyed()) co_return;

  _knowsServerLists = true;
  if (_avatars.Merge(lists[0])) SaveOwned(&_avatars);
  if (_covers.Merge(lists[1])) SaveOwned(&_covers);
}

// A save that fails is made up for by the next load, which finds the purchase in the device's copy.
engine::Task<> Self::SaveOwned(const ProfilePictures* pictures) {
  const std::string playerId = std::to_string(PlayerId());
  const std::string flags = pictures->Flags();
  try {
    Accepted(co_await (pictures == &_avatars ? _apiClient->AvatarProfile().SaveAvatars(playerId, flags)
                                             : _apiClient->Covers().SaveCovers(playerId, flags)));
  } catch (const std::exception& failure) {
    engine::LogWarning("oshibka load oboi: {}", failure.what());
  }
}

void Self::OpenBuyingDialog(std::string productID) {
  const std::vector<std::string> fields = engine::Split(productID, "-");
  _offered = {engine::ParseInt(fields.at(0)), engine::ParseInt(fields.at(1)),
              engine::Contains(productID, "-avatar") ? &_avatars : &_covers};
  _priceLabel->SetText(fields[0]);
  ShowPanel(panelContentBuy, showPanel);
  btnEmeralds->SetInteractable(!_unconfirmed);
}

void Self::BuyForEmeralds() {
  btnEmeralds->SetInteractable(false);
  ClosePanelContentBuy();
  if (engine::Prefs().GetInt(pref::kEmeralds) < _offered.value().price) {
    const auto panels = engine::Get<NameSpaceMain>().newAllObjectInMainMenu;
    return ShowPanel(panels->PanelNehvataetResources, panels->showPanel);
  }
  AwaitPayment(*_offered);
}

void Self::ClosePanelContentBuy() const { HidePanel(panelContentBuy, hidePanel, kDialogFade); }

engine::Routine Self::AwaitPayment(Product paidFor) {
  const auto bar = ScriptForShopBarFortuneWell::Live()->newBuyInShopResources;
  const int refundsBefore = bar->emeraldRefunds;
  _unconfirmed = paidFor;
  bar->isAfterAvatarsCavers = true;
  bar->KupitIzumrudi(-paidFor.price);
  while (bar->isAfterAvatarsCavers && bar->emeraldRefunds == refundsBefore) co_await engine::Wait(kPaymentPoll);

  _unconfirmed.reset();
  bar->isAfterAvatarsCavers = false;
  if (bar->emeraldRefunds != refundsBefore) co_return;
  paidFor.pictures->Grant(paidFor.index);
  // Never send a list before the server's own is merged in: it would go over what the player owns.
  _knowsServerLists ? SaveOwned(paidFor.pictures) : loadAvatarsCovers();
}

// The emeralds are gone from the device, and the bar will send that later: the picture must not be lost with the scene.
void Self::OnDisable() {
  if (const auto paidFor = std::exchange(_unconfirmed, {})) paidFor->pictures->Grant(paidFor->index);
}

}  // namespace game
