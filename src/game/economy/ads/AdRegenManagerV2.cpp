/*
 * Connects the regeneration rules to a scene: it feeds them the device's clock, stores their state
 * and passes their notifications on as signals. A routine announces the time left about once a
 * second and applies what has fallen due at the end of each wait. Loading, resuming and the end of
 * a wait all go through the same resync, followed by a save if the state needs one. A smaller
 * component below does similar work for a test allowance, but only when its handlers are called.
 */
#include "game/economy/ads/AdRegenManagerV2.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WallClock.h"

namespace game {
namespace {

constexpr auto kIdleWait = 0.5s;
constexpr double kLongestWait = 1;
// Keeps the wait above zero when the deadline has been reached, so that the loop still yields
// instead of spinning.
constexpr double kShortestLeft = 0.01;
constexpr const char* kTestCountKey = "AdCount";
constexpr const char* kTestTimeKey = "LastAdTime";

double Running() { return engine::Get<engine::WallClock>().Running(); }

}  // namespace

REGISTER_COMPONENT(AdRegenManagerV2);

void AdRegenManagerV2::Describe(engine::Schema<AdRegenManagerV2>& schema) {
  using Self = AdRegenManagerV2;
  schema.Field("maxAds", &Self::maxAds);
  schema.Field("minutesByAvailable", &Self::minutesByAvailable);
  schema.Field("saveKey", &Self::saveKey);
  schema.Field("saveImmediately", &Self::saveImmediately);
  schema.Field("logDebug", &Self::logDebug);
  schema.Handler("TryConsumeAd", &Self::TryConsumeAd);
  schema.Handler("RestartTickLoop", &Self::RestartTickLoop);
}

std::int64_t AdRegenManagerV2::NowUnix() {
  return std::chrono::duration_cast<std::chrono::seconds>(engine::Get<engine::WallClock>().Now().time_since_epoch())
      .count();
}

void AdRegenManagerV2::OnCreate() {
  _regen = regen::Regenerator({.maxAds = maxAds, .minutesByAvailable = minutesByAvailable});
  // The callbacks are set before the resync below, so adverts regained while the game was closed
  // are announced too.
  _regen.availableChanged = [this](int available) { OnAvailableChanged.Emit(available); };
  _regen.fullyRestored = [this] { OnFullyRestored.Emit(); };
  _regen.debug = [this](const std::string& line) {
    if (logDebug) engine::LogWarning("{}", line);
  };

  const bool isStored = engine::Prefs().HasKey(saveKey);
  _regen.Load(isStored ? std::optional(engine::Prefs().GetString(saveKey)) : std::nullopt);
  if (!isStored) SaveStateIfNeeded(true);
  Resync();
  // Saved even if nothing changed: this gives the run its own starting point for later clock
  // checks, which a loaded state lacks.
  SaveStateIfNeeded(false);
}

void AdRegenManagerV2::OnEnable() { RestartTickLoop(); }

void AdRegenManagerV2::OnDisable() {
  _tickRoutine.Stop();
  // Forced, as the component may not come back before the game ends.
  SaveStateIfNeeded(true);
}

void AdRegenManagerV2::OnPause(bool paused) {
  if (paused) return;
  Resync();
  if (_regen.NeedsSaving()) SaveStateIfNeeded(false);
  RestartTickLoop();
}

void AdRegenManagerV2::OnFocus(bool focused) {
  if (focused) OnNextTickETAChanged.Emit(GetTimeRemaining());
}

bool AdRegenManagerV2::TryConsumeAd() {
  if (!_regen.TryConsumeAd(NowUnix())) return false;
  SaveStateIfNeeded(false);
  // The running wait was measured against the old deadline, which consuming an advert may have
  // started or shortened.
  RestartTickLoop();
  return true;
}

std::chrono::seconds AdRegenManagerV2::GetTimeRemaining() const {
  return std::chrono::seconds(_regen.SecondsRemaining(NowUnix()));
}

void AdRegenManagerV2::RestartTickLoop() {
  // The old routine is stopped first, so two loops never announce side by side.
  _tickRoutine.Stop();
  if (IsRunning()) _tickRoutine = Tick();
}

void AdRegenManagerV2::Resync() {
  // The jump has to be corrected before adverts are regained, or a calendar set forward would make
  // them due at once.
  _regen.ResyncFromClockJumpIfNeeded(NowUnix(), Running());
  _regen.RegenChainIfDue(NowUnix());
}

// Saves whenever asked, as the stored moment of saving is what the calendar is checked against.
void AdRegenManagerV2::SaveStateIfNeeded(bool force) {
  engine::Prefs().SetString(saveKey, regen::ToJson(_regen.Saved(NowUnix(), Running())));
  // `force` decides only about the flush; the string itself is set on each call.
  if (force || saveImmediately) engine::Prefs().Save();
}

engine::Routine AdRegenManagerV2::Tick() {
  while (IsRunning()) {
    // With no timer there is nothing to count down, so zero is announced every half second until
    // one starts.
    if (!_regen.IsTimerRunning()) {
      OnNextTickETAChanged.Emit(std::chrono::seconds(0));
      co_await engine::WaitRealTime(kIdleWait);
      continue;
    }
    double left = std::max(static_cast<double>(_regen.SecondsRemaining(NowUnix())), kShortestLeft);
    while (left > 0 && _regen.IsTimerRunning()) {
      // The announced time is read from the clock afresh, while `left` counts only what this loop
      // has waited.
      OnNextTickETAChanged.Emit(GetTimeRemaining());
      const double wait = std::min(left, kLongestWait);
      co_await engine::WaitRealTime(engine::Seconds(wait));
      left -= wait;
    }
    Resync();
    if (_regen.NeedsSaving()) SaveStateIfNeeded(false);
  }
}

REGISTER_COMPONENT(TestAd);

void TestAd::Describe(engine::Schema<TestAd>& schema) {
  schema.Handler("SaveAdTimerInfo", &TestAd::SaveAdTimerInfo);
  schema.Handler("ActualaizeAdTimer", &TestAd::ActualaizeAdTimer);
}

void TestAd::SaveAdTimerInfo() {
  _allowance.lastAdTime = AdRegenManagerV2::NowUnix();
  engine::Prefs().SetInt(kTestCountKey, _allowance.adRemainingCount);
  engine::Prefs().SetInt(kTestTimeKey, static_cast<int>(_allowance.lastAdTime));
  // Shown while at least one advert is missing.
  GetNode().SetActive(_allowance.adRemainingCount < regen::TestAllowance::kMaxAdCount);
}

void TestAd::ActualaizeAdTimer() {
  // Without a stored time there is nothing to count from, so the allowance stays as it is.
  if (!engine::Prefs().HasKey(kTestTimeKey)) return;
  _allowance.lastAdTime = engine::Prefs().GetInt(kTestTimeKey);
  const int stored = engine::Prefs().GetInt(kTestCountKey);
  if (stored < 0 || stored > regen::TestAllowance::kMaxAdCount) {
    engine::LogWarning("{} {} is taken as a count of 0 to {}.", kTestCountKey, stored,
                       regen::TestAllowance::kMaxAdCount);
  }
  // Gets the raw count; the rules clamp it, and the warning above merely reports that.
  _allowance.Actualise(stored, AdRegenManagerV2::NowUnix());
}

}  // namespace game
