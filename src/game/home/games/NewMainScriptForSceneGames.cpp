#include "game/home/games/NewMainScriptForSceneGames.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/economy/ads/NewReklamaScript.h"
#include "game/economy/rewards/NewEveryDayNagrada.h"
#include "game/fortune/OpenFortuneWheelNew.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/ScriptForShopBarFortuneWell.h"
#include "game/server/ApiException.h"

namespace game {

using Self = NewMainScriptForSceneGames;

namespace {
constexpr const char* kRewardPanel = "CanvasEveryDayNagrada";
constexpr auto kWheelButtonRest = 2s;
}  // namespace

std::string TimeToMidnightText(ServerTime now) {
  const auto today = std::chrono::floor<std::chrono::days>(now);
  if (now == today) return "1.00:00:00";
  return TimeUtils::ConvertToTimerFormat(SecondsUntil(today + std::chrono::days(1), now));
}

REGISTER_COMPONENT(NewMainScriptForSceneGames);

void Self::Describe(engine::Schema<Self>& schema) {
  schema.Field("textTimerToNextNagrada", &Self::textTimerToNextNagrada).Required();
  schema.Field("textDayNow", &Self::textDayNow).Required();
  schema.Field("btnOpenFortuneWhell", &Self::btnOpenFortuneWhell).Required();
  schema.Field("btnShowReward", &Self::btnShowReward).Required();
  schema.Field("advertTimer", &Self::_advertTimer).Required();
  schema.Handler("openEveryDayNagrada", &Self::openEveryDayNagrada);
}

void Self::OnCreate() {
  scriptForShopBarFortuneWell = ScriptForShopBarFortuneWell::Place(menubar::kGames);
  const auto adverts = scriptForShopBarFortuneWell->newReklamaScript;
  adverts->PanelForAddsAndFortuneWell->SetActive(false);
  btnOpenFortuneWhell->onClick.Add(*this, [this] { openFortuneWell(); });
  btnShowReward->onClick.Add(*adverts, [adverts] { adverts->ZapuskProsmotrReklami(); });
  const std::string& day = engine::Get<NameSpaceMain>().dayNowEveryDayNagrada;
  textDayNow->SetText(day);
  // Until the server has told this run the day, its words would wait for a number that does not come.
  textDayNow->GetNode().Parent()->SetActive(!day.empty());
  CountDownToMidnight();
}

void Self::OnLateFrame() {
  if (!scriptForShopBarFortuneWell) return;
  const NewReklamaScript& adverts = *scriptForShopBarFortuneWell->newReklamaScript;
  _advertTimer->GetNode().Parent()->SetActive(adverts.goTimer->IsActiveSelf());
  _advertTimer->SetText(adverts.textTimer->GetText());
}

engine::Routine Self::openFortuneWell() {
  btnOpenFortuneWhell->SetInteractable(false);
  scriptForShopBarFortuneWell->GetNode().Get<OpenFortuneWheelNew>()->CreateCanvasFortune();
  co_await engine::Wait(kWheelButtonRest);
  btnOpenFortuneWhell->SetInteractable(true);
}

void Self::openEveryDayNagrada() {
  if (_rewardPanelLoad.IsRunning()) return;
  _rewardPanelLoad = LoadCanvasEverydayNagrada(engine::Get<NameSpaceMain>().dayNowEveryDayNagrada);
}

engine::Routine Self::LoadCanvasEverydayNagrada(std::string day) {
  const auto original = co_await NewEveryDayNagrada::LoadTemplate(kRewardPanel);
  if (!original) co_return;
  engine::Get<NameSpaceMain>().dayNowEveryDayNagrada = day;
  engine::LogInfo("Day NOW: {}", day);

  const int table = engine::Prefs().GetInt(pref::kDailyRewardTable);
  const auto panel = NewEveryDayNagrada::Open(original, day, std::to_string(table));
  panel->GetNode().Get<engine::Canvas>()->SetMode(engine::CanvasMode::Overlay);
  panel->btnGetNagrada->SetActive(false);
  panel->btnCloseNagrada->SetActive(true);
}

engine::Routine Self::CountDownToMidnight() {
  ServerTime now;
  try {
    now = co_await FetchServerTime();
  } catch (const ApiException& failure) {
    co_return engine::LogWarning("The server's time is unknown: {}", failure.what());
  }
  for (;; now += 1s) {
    textTimerToNextNagrada->SetText(TimeToMidnightText(now));
    co_await engine::Wait(1s);
  }
}

}  // namespace game
