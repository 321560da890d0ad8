/*
 * Asks the server whether a special story is unlocked for the player, and sells it for emeralds
 * when it is not. SpecialStoryOf picks the price and the two requests by story number, and both
 * the check and the purchase go through CleanedReply and end in ShowUnlocked. The balance is
 * compared with the price before the request, but emeralds are deducted only after the server has
 * confirmed the purchase.
 */
#include "game/home/page/scriptForHistoryScene.h"
#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Device.h"
#include "game/core/Panels.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/ReplyText.h"
#include "game/economy/NewBuyInShopResources.h"
#include "game/economy/PromoEndpoint.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/page/NewBtnScriptForOpenHistoryScene.h"
#include "game/server/ApiException.h"

namespace game {
namespace {

constexpr int PRICE_PN_SPEC = 300;
constexpr int PRICE_STORY15_SPEC = 500;
constexpr auto kPanelExit = 0.4s;

struct SpecialStory {
  int price;
  decltype(&PromoEndpoint::Load) check;
  decltype(&PromoEndpoint::BuyForBrilliants) buy;
};

// Story 13 gives 300 and the plain pair of requests, story 15 gives 500 and its own pair. Every
// other number gets the Story21 pair, so a further special story needs its own case here.
SpecialStory SpecialStoryOf(int story) {
  switch (story) {
    case 13:
      return {PRICE_PN_SPEC, &PromoEndpoint::Load, &PromoEndpoint::BuyForBrilliants};
    case 15:
      return {PRICE_STORY15_SPEC, &PromoEndpoint::LoadStory15, &PromoEndpoint::BuyForBrilliantsStory15};
    default:
      return {PRICE_STORY15_SPEC, &PromoEndpoint::LoadStory21, &PromoEndpoint::BuyForBrilliantsStory21};
  }
}

/// Nothing when the request failed.
engine::Task<std::optional<std::string>> CleanedReply(PromoEndpoint::Reply request) {
  try {
    const std::string reply = CleanReply(co_await request);
    engine::LogInfo("{}", reply);
    co_return reply;
  } catch (const ApiException& error) {
    engine::LogError("ERROR Load: {}", error.what());
    co_return std::nullopt;
  }
}

}  // namespace

engine::Task<> scriptForHistoryScene::CheckSpecial() {
  const SpecialStory story = SpecialStoryOf(numHistory);
  _textPriceSpecStory->SetText(std::to_string(story.price));
  engine::LogInfo("{}----{}{}", PlayerId(), _apiClient->UrlProtocol(), engine::Get<NameSpaceMain>().pathToPhpScripts);

  const auto reply = co_await CleanedReply(std::invoke(story.check, _apiClient->Promo(), std::to_string(PlayerId())));
  // The page may have been destroyed while the reply was awaited, so no member is touched before
  // this test.
  if (IsDestroyed()) co_return;
  if (!reply) {
    // Any reply other than kUnlocked changes nothing, which leaves the buy button that
    // LayOutButtons has shown.
    ShowNetworkError([this] { CheckSpecial(); });
  } else if (reply == PromoEndpoint::kUnlocked) {
    ShowUnlocked();
    // ShowUnlocked shows these buttons for a Playable story only, so a Completed one gets them
    // here, after it.
    if (StoryAvailability() == Availability::Completed) _buttons->ShowWardrobeAndRestart(true);
  }
}

void scriptForHistoryScene::openPanelContentBuy(int num) const {
  if (num == 0) return;
  // BuyHistForEmeralds disables this button on each tap, so it has to be enabled again whenever
  // the panel opens.
  btnEmeralds->SetInteractable(true);
  btnEmeralds->GetNode().SetActive(true);
  ShowPanel(panelContentBuy, showPanels);
}

void scriptForHistoryScene::ClosePanelContentBuy() const { HidePanel(panelContentBuy, hidePanels, kPanelExit); }

void scriptForHistoryScene::BuyHistForEmeralds() {
  btnEmeralds->SetInteractable(false);
  ClosePanelContentBuy();
  // For a price of 300, a balance of 299 shows the shortage panel and exactly 300 goes on to the
  // purchase.
  if (engine::Prefs().GetInt(pref::kEmeralds) < SpecialStoryOf(numHistory).price) {
    ShowShortage(PanelNehvatkaEmeralds);
  } else if (_purchase.IsDone()) {
    _purchase = BuyPromoForBrilliants();
  }
}

engine::Task<> scriptForHistoryScene::BuyPromoForBrilliants() {
  const SpecialStory story = SpecialStoryOf(numHistory);
  const auto reply =
      co_await CleanedReply(std::invoke(story.buy, _apiClient->Promo(), std::to_string(PlayerId()), DeviceId()));
  if (IsDestroyed()) co_return;
  // An empty optional also differs from kBought, so a failed request and a refusal share this
  // branch. The retry goes through BuyHistForEmeralds and so compares the balance again.
  if (reply != PromoEndpoint::kBought) {
    ShowNetworkError([this] { BuyHistForEmeralds(); });
    co_return;
  }
  newBuyInShopResources->onlyNachislenieIzumrudi(-story.price);
  ShowUnlocked();
}

void scriptForHistoryScene::ShowUnlocked() {
  const Availability state = StoryAvailability();
  engine::LogInfo("historyAvailable: {}", static_cast<int>(state));
  btnBuy->SetActive(false);
  _buttons->BtnStartGame->GetNode().SetActive(true);
  _buttons->ShowWardrobeAndRestart(state == Availability::Playable);
  // Runs last, because for an unread story it hides the wardrobe and restart buttons and centres
  // the start button.
  LayOutByAvailability();
}

}  // namespace game
