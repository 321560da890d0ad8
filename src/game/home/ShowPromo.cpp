/*
 * Shows the pop-up for one story and runs the button that counts down the promo's remaining time.
 * StartPromo finds the home screen's script and opens the pop-up, and HidePromo later uses that
 * script to open the story. The countdown runs separately, from a text such as "1:30:05" down to
 * zero, then hides its button and clears the promo's id. Both starting methods return at once when
 * the home screen is not the active scene.
 */
#include "game/home/ShowPromo.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/Panels.h"
#include "game/core/SceneNames.h"
#include "game/core/TimeUtils.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/NewHomeSceneScript.h"

namespace game {

namespace {

// "1:30:05" gives 3600 + 1800 + 5 = 5405 seconds. Parts after the third are ignored.
int ParseTimeLeft(const std::string& text) {
  const auto parts = engine::Split(text, ":");
  if (parts.size() < 3) throw std::invalid_argument(fmt::format("\"{}\" is not hours, minutes and seconds", text));
  const auto time = std::chrono::hours(engine::ParseInt(parts[0])) + std::chrono::minutes(engine::ParseInt(parts[1])) +
                    std::chrono::seconds(engine::ParseInt(parts[2]));
  // A negative total becomes 0, so the countdown ends at once.
  return static_cast<int>(std::clamp<std::int64_t>(time.count(), 0, std::numeric_limits<int>::max()));
}

}  // namespace

REGISTER_COMPONENT(ShowPromo);

void ShowPromo::Describe(engine::Schema<ShowPromo>& schema) {
  schema.Field("numStory", &ShowPromo::numStory).Required();
  schema.Field("canvasPromo", &ShowPromo::_canvasPromo).Required();
  schema.Field("showPanels", &ShowPromo::_showPanels).Required();
  schema.Field("btnOpenPromo", &ShowPromo::_btnOpenPromo).Required();
  schema.Field("timerPromo", &ShowPromo::_timerPromo).Required();
  schema.Handler("StartPromo", &ShowPromo::StartPromo);
  schema.Handler("HidePromo", &ShowPromo::HidePromo);
}

void ShowPromo::StartPromo() {
  if (!scenes::IsActive(scenes::kHome)) return;
  NewHome = engine::FindComponent<NewHomeSceneScript>();
  ShowPanel(_canvasPromo, _showPanels);
}

void ShowPromo::StartTimerPromo(std::string timeString) {
  if (!scenes::IsActive(scenes::kHome)) return;
  _btnOpenPromo->SetActive(true);
  Restart(CountDown(std::move(timeString)));
}

// Needs an earlier StartPromo on the home screen, since only that sets NewHome.
void ShowPromo::HidePromo() const { NewHome->OpenHistory(numStory); }

// With 2 seconds left it shows 2, then 1, each for a second, then 0. A start at zero skips the
// loop but still hides the button and clears the id.
engine::Routine ShowPromo::CountDown(std::string timeString) {
  for (int secondsLeft = ParseTimeLeft(timeString); secondsLeft > 0; --secondsLeft) {
    _timerPromo->SetText(TimeUtils::ConvertToTimerFormat(secondsLeft));
    co_await engine::Wait(1s);
  }
  _timerPromo->SetText(TimeUtils::ConvertToTimerFormat(0));
  _btnOpenPromo->SetActive(false);
  engine::Get<NameSpaceMain>().PromoId = 0;
  engine::Prefs().SetInt(fmt::format("{}0", PROMO), 0);
}

}  // namespace game
