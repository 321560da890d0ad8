/*
 * Decides from the app store's answer whether the loading script may start, and holds it back
 * while an update is offered. CheckForUpdate leads either to GoToStartGame, which enables that
 * script, or to OpenCanvasForCheckVersion, which picks one of two panels. The choice rests on a
 * UTC deadline in the preferences, set at the first offer and deleted once the store answers that
 * there is no update.
 */
#include "game/core/boot/AvailableNewVersion.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "game/core/Settings.h"
#include "game/core/TimeUtils.h"
#include "game/core/boot/FirstSceneScript.h"
#include "game/core/utils/URLHelper.h"

namespace game {

namespace {

using engine::Prefs;
using TimeUtils::DateTime;

constexpr auto kCheckDelay = 0.01s;
constexpr auto kContinueDelay = 0.2s;
constexpr auto kGracePeriod = 3h;

// The deadline, in UTC, is stored part by part.
constexpr const char* kHasDeadline = "UpdateData";
constexpr std::pair<const char*, int DateTime::*> kDeadlineParts[] = {
    {"StartTimeYearNewVersion", &DateTime::year},      {"StartTimeMonthNewVersion", &DateTime::month},
    {"StartTimeDayNewVersion", &DateTime::day},        {"StartTimeHourNewVersion", &DateTime::hour},
    {"StartTimeMinutesNewVersion", &DateTime::minute}, {"StartTimeSecundesNewVersion", &DateTime::second}};

// Does not check that a deadline is stored, so the caller has to test kHasDeadline first.
DateTime ReadDeadline() {
  DateTime deadline;
  for (const auto& [key, part] : kDeadlineParts) deadline.*part = Prefs().GetInt(key);
  return deadline;
}

void StoreDeadline(const DateTime& deadline) {
  for (const auto& [key, part] : kDeadlineParts) Prefs().SetInt(key, deadline.*part);
  Prefs().SetInt(kHasDeadline, 1);
  Prefs().Save();
}

void DeleteDeadline() {
  for (const auto& [key, part] : kDeadlineParts) Prefs().DeleteKey(key);
  Prefs().DeleteKey(kHasDeadline);
}

}  // namespace

REGISTER_COMPONENT(AvailableNewVersion);

void AvailableNewVersion::Describe(engine::Schema<AvailableNewVersion>& schema) {
  schema.Field("firstSceneScript", &AvailableNewVersion::_firstSceneScript).Required();
  schema.Field("CanvasNewVersion", &AvailableNewVersion::_optionalUpdatePanel).Required();
  schema.Field("CanvasOnlyNewVersion", &AvailableNewVersion::_requiredUpdatePanel).Required();
  schema.Handler("goToStore", &AvailableNewVersion::goToStore);
  schema.Handler("GoToStartGame", &AvailableNewVersion::GoToStartGame);
}

void AvailableNewVersion::goToStore() const { URLHelper::OpenURL(engine::Inject<Settings>()->storePageUrl); }

// Serves both CheckForUpdate and the scene's handler, so it hides both panels without asking which
// of them, if either, is open.
engine::Routine AvailableNewVersion::GoToStartGame() {
  co_await engine::Wait(kContinueDelay);
  _optionalUpdatePanel->SetActive(false);
  _requiredUpdatePanel->SetActive(false);
  _firstSceneScript->SetEnabled(true);
}

void AvailableNewVersion::OpenCanvasForCheckVersion() const {
  const TimeUtils::Moment now = TimeUtils::NowMoment();
  // Only the first offer sets the deadline. Offered at 22:30 UTC, it is 01:30 the next day; a
  // start at 01:00 still shows the optional panel, one at 02:00 the required one.
  if (!Prefs().HasKey(kHasDeadline)) StoreDeadline(TimeUtils::ToUtc(now + kGracePeriod));
  const bool isOverdue = ReadDeadline() < TimeUtils::ToUtc(now);
  (isOverdue ? _requiredUpdatePanel : _optionalUpdatePanel)->SetActive(true);
}

engine::Routine AvailableNewVersion::CheckForUpdate() {
  co_await engine::Wait(kCheckDelay);
  const engine::UpdateCheck answer = co_await engine::PhoneService<engine::IAppStore>().CheckForUpdate();
  // A failed check lets the player in but keeps the stored deadline, so going offline does not
  // renew the three hours.
  if (answer == engine::UpdateCheck::Failed) {
    engine::LogInfo("----------------------Log appUpdateInfoOperation.Error.");
    GoToStartGame();
    co_return;
  }
  engine::LogInfo("------------Dostupno");
  if (answer == engine::UpdateCheck::UpdateAvailable) {
    OpenCanvasForCheckVersion();
    co_return;
  }
  // Without this, the next version would inherit the old deadline and could be required at its
  // first offer.
  DeleteDeadline();
  GoToStartGame();
}

}  // namespace game
