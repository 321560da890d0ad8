/*
 * Keeps the advert allowance in the preferences and runs its countdown. Spending an advert lowers
 * the stored count and sees that a deadline is stored. The countdown reads that deadline once a
 * second and, when it is reached, writes back the regained count and the next deadline, until the
 * allowance is full. A deadline left from before is taken up only once the server's time has been
 * fetched.
 */
#include "game/economy/ads/NewReklamaScript.h"
#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/notifications/NotificationManager.h"
#include "game/home/ScriptForShopBarFortuneWell.h"

namespace game {

using allowance::MAX_ADDS;
using engine::Prefs;
using Self = NewReklamaScript;

namespace {

constexpr const char* kAdvertsLeft = "CountAdds";
constexpr const char* kNoneLeft = "AddNotReady";
constexpr const char* kTimerRuns = "ActiveRek";
constexpr StoredDate kNextAdvertDue{{"NewStartTimeYear", "NewStartTimeMonth", "NewStartTimeDay", "NewStartTimeHour",
                                     "NewStartTimeMinutes", "NewStartTimeSecundes"}};
constexpr auto kBeforeTimer = 0.1s;

// A missing count means a full allowance; the clamp keeps a stored one within the range the other
// rules expect.
int StoredAdvertsLeft() { return std::clamp(Prefs().GetInt(kAdvertsLeft, MAX_ADDS), 0, MAX_ADDS); }

}  // namespace

void Self::LoadAllowance() {
  ActivirovatBtnReclamaNum = Prefs().GetInt(kTimerRuns) == 1;
  KolvoReklami = StoredAdvertsLeft();
  isAddNotReady = KolvoReklami == 0;
}

// Runs at creation and at each return of focus. A failed fetch leaves isStart set, so the next
// focus tries again; after the first success, later calls only refresh the clock.
engine::Task<> Self::GetRealTime() {
  if (!co_await _clock.Fetch("Error GetRealTime Ad: ") || IsDestroyed()) co_return;
  if (std::exchange(isStart, false) && kNextAdvertDue.Exists()) StartOtchet();
}

void Self::SetAdvertsLeft(int count) {
  KolvoReklami = count;
  isAddNotReady = count == 0;
  Prefs().SetInt(kAdvertsLeft, count);
  Prefs().SetInt(kNoneLeft, isAddNotReady);
}

void Self::SetTimerRunning(bool isRunning) {
  ActivirovatBtnReclamaNum = isRunning;
  Prefs().SetInt(kTimerRuns, isRunning);
}

void Self::Obnullit() {
  SetAdvertsLeft(MAX_ADDS);
  SetTimerRunning(false);
}

void Self::TurnOffOnisAddNotReady() {
  if (!Prefs().HasKey(kNoneLeft)) Prefs().SetInt(kNoneLeft, 0);
  isAddNotReady = Prefs().GetInt(kNoneLeft) == 1;
}

// Counts down from the stored number, not the member, because another copy of the menu bar may
// have spent one since this copy loaded.
void Self::SpendAdvert() {
  SetAdvertsLeft(std::max(StoredAdvertsLeft() - 1, 0));
  ZapustitReklamu();
}

// Fewer adverts left can mean a shorter wait. Going from 3 to 2 left, a timer with 80 minutes to
// run is replaced by one of 45, while one with 20 minutes is kept.
void Self::ZapustitReklamu() {
  const std::chrono::minutes wait = allowance::RecoveryTime(KolvoReklami);
  const std::optional<ServerTime> due = kNextAdvertDue.Read();
  if (!due || *due - _clock.Now() >= wait) TimerRekalmi();
  scriptForShopBar->GetNode().Get<NotificationManager>()->EventAdMinutesPushNotification(
      static_cast<int>(wait.count()));
}

engine::Routine Self::TimerRekalmi() {
  const std::chrono::minutes wait = allowance::RecoveryTime(KolvoReklami);
  co_await engine::Wait(kBeforeTimer);
  // The deadline and the flag must be stored before the countdown starts: it stops at once without
  // a deadline, and after a single pass without the flag.
  kNextAdvertDue.Write(_clock.Now() + wait);
  SetTimerRunning(true);
  StartOtchet();
}

void Self::StartOtchet() { Restart(Otchet()); }

// The flag is tested after the pass, so one pass always follows a start unless no deadline is
// stored. NewTimeNow ends the loop by clearing the flag when the allowance is full.
engine::Routine Self::Otchet() {
  do {
    co_await engine::Wait(1s);
    const std::optional<ServerTime> due = kNextAdvertDue.Read();
    if (!due) co_return;
    if (*due > _clock.Now()) {
      textTimer->SetText(allowance::TimerText(SecondsUntil(*due, _clock.Now()), KolvoReklami));
      goTimer->SetActive(true);
    } else {
      NewTimeNow(*due);
    }
  } while (ActivirovatBtnReclamaNum);
}

// Several adverts can come back in one call after a long absence. At the exact second of the
// deadline none does yet: the same values are written back and the next pass tries again.
void Self::NewTimeNow(ServerTime due) {
  engine::LogInfo("KolvoReklami: {} NewTimeNow ActivirovatReklamu: {}", KolvoReklami, DateText(due));
  const auto [advertsLeft, nextDue] = allowance::Recovered({KolvoReklami, due}, _clock.Now());
  engine::LogInfo("-----KolvoReklami: {}------New ActivirovatReklamu: {}", advertsLeft, DateText(nextDue));
  SetAdvertsLeft(advertsLeft);
  SetTimerRunning(advertsLeft < MAX_ADDS);
  if (advertsLeft == MAX_ADDS) return TurnOffTimer();
  kNextAdvertDue.Write(nextDue);
}

void Self::TurnOffTimer() {
  engine::LogInfo("TurnOffTimer");
  goTimer->SetActive(false);
  kNextAdvertDue.Delete();
}

}  // namespace game
