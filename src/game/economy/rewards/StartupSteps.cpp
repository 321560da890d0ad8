/*
 * Decides from server replies and stored preferences whether a start-up pop-up is due, and shows
 * it. In the daily reward and promo steps ShouldShowAsync must run before ShowAsync, since it
 * fills the fields that the display reads, and it also copies them to the shared NameSpaceMain.
 * The daily reward and the news wait on a completion that their panel's callback resolves, which
 * holds up the sequence; the promo step starts its view and returns.
 */
#include "game/economy/rewards/StartupSteps.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/Device.h"
#include "game/core/ReplyText.h"
#include "game/core/SceneNames.h"
#include "game/core/assets/IAssetProvider.h"
#include "game/core/assets/IResourceLoader.h"
#include "game/economy/DailyRewardEndpoint.h"
#include "game/economy/rewards/NewEveryDayNagrada.h"
#include "game/fortune/FortuneWheelNewsPanel.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/ShowPromo.h"
#include "game/server/ApiException.h"
#include "game/server/ServerTrouble.h"

namespace game {

using engine::Prefs;

namespace {

constexpr const char* FORTUNE_WHEEL_NEWS_SHOWED_KEY = "isFortuneWheelNews09062026Showed";
constexpr const char* kNewsPanel = "pfFortuneWheelNewsHomePanel";

// Each promo has a key of its own, so having seen one does not hide the next.
std::string PromoSeenKey(int promoId) { return fmt::format("{}{}", ShowPromo::PROMO, promoId); }

}  // namespace

engine::Task<bool> DailyRewardStep::ShouldShowAsync() {
  std::string reply;
  try {
    reply = CleanReply(co_await _apiClient->DailyReward().GetDailyRewardStatus(PlayerId(), DeviceId()));
  } catch (const ApiException& failure) {
    engine::Get<ServerTroubles>().Withdraw(failure);  // No window tells it.
    engine::LogWarning("[DailyRewardStep] Network error on status check");
    co_return false;
  }
  if (engine::Contains(reply, "false")) co_return false;

  // "3-5" gives table 3 and day 5. A reply without a dash has one field and throws, which ends
  // this step only.
  const auto fields = engine::Split(reply, "-");
  if (fields.size() < 2)
    throw std::runtime_error(fmt::format("the daily reward status \"{:.40}\" is unreadable", reply));
  auto& shared = engine::Get<NameSpaceMain>();
  shared.numNagradaEveryDayNagrada = _numNagrada = fields.at(0);
  shared.dayNowEveryDayNagrada = _day = fields.at(1);
  const int table = engine::ParseInt(_numNagrada);
  // Table 0 means that nothing is due, and the preference then keeps the table stored before.
  if (table != 0) Prefs().SetInt(pref::kDailyRewardTable, table);
  co_return table != 0;
}

engine::Task<> DailyRewardStep::ShowAsync() {
  const auto original = co_await NewEveryDayNagrada::LoadTemplate(_panelAddress);
  // Checked after the load, because the owner may have gone with its scene during the wait.
  if (!original || !_owner) co_return;

  const auto panel = NewEveryDayNagrada::Open(original, _day, _numNagrada);
  panel->GetNode().Get<engine::Canvas>()->SetCamera(_camera);
  const engine::Completion<> done;
  panel->SetOnDone([done] { done.Resolve(); });
  co_await done.AsTask();
}

engine::Task<bool> PromoStep::ShouldShowAsync() {
  std::string reply;
  try {
    reply = CleanReply(co_await _apiClient->DailyReward().LoadPromoWithData());
  } catch (const ApiException& failure) {
    engine::Get<ServerTroubles>().Withdraw(failure);  // No window tells it.
    engine::LogWarning("[PromoStep] Network error");
    co_return false;
  }
  if (engine::Contains(reply, "false")) {
    engine::LogInfo("[PromoStep] No active promo");
    co_return false;
  }

  const auto fields = engine::Split(reply, "+");
  const int id = engine::ParseInt(fields.at(0));
  // "7+0+x" leaves promo 7 running, while "7+1+x" marks it as ended and turns its number into 0.
  const bool hasEnded = fields.at(1) == "1";
  engine::Get<NameSpaceMain>().PromoId = _promoId = hasEnded ? 0 : id;
  if (_promoId == 0) Prefs().SetInt(PromoSeenKey(0), 0);
  if (_promoId == 0 || !_view) co_return false;

  // The countdown starts even for a promo already seen; the stored key decides only about the
  // pop-up.
  _view->StartTimerPromo(fields.at(2));
  co_return !Prefs().HasKey(PromoSeenKey(_promoId));
}

engine::Task<> PromoStep::ShowAsync() {
  // Only the home screen shows it, and what nobody saw must not count as seen.
  if (!scenes::IsActive(scenes::kHome)) co_return;
  _view->StartPromo();
  Prefs().SetInt(PromoSeenKey(_promoId), _promoId);
}

engine::Task<bool> FortuneWheelNewsStep::ShouldShowAsync() {
  co_return Prefs().GetInt(FORTUNE_WHEEL_NEWS_SHOWED_KEY) != 1;
}

engine::Task<> FortuneWheelNewsStep::ShowAsync() {
  Prefs().SetInt(FORTUNE_WHEEL_NEWS_SHOWED_KEY, 1);
  // Without the catalogue the step logs and ends normally, so its caller can go on.
  if (!co_await _resourceLoader->LoadResources()) {
    co_return engine::LogError("[FortuneWheelNewsStep] MainMenu catalog was not loaded");
  }
  const engine::Completion<> closed;
  const auto panel = co_await _assetProvider->Instantiate(kNewsPanel);
  panel->Get<FortuneWheelNewsPanel>()->Construct([closed] { closed.Resolve(); });
  co_await closed.AsTask();
}

}  // namespace game
