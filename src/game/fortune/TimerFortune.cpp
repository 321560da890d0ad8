/*
 * Runs a countdown on a local copy of the server's clock. SetTimer begins one and Timer takes up
 * one that is already running; both go through StartCountdown, whose routine calls Tick about once
 * a second after the clock has been read. When the day is over, Tick hands over to ResetTimer,
 * which clears the state and restarts the wheel.
 */
#include "game/fortune/TimerFortune.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/notifications/NotificationManager.h"
#include "game/fortune/FortuneWheel.h"
#include "game/fortune/OpenFortuneWheelNew.h"
#include "game/fortune/PhpFortune.h"

namespace game {

using wheel::DayOfMonth;

namespace {

constexpr auto kTick = 1s;

void StoreEndDay(int day) {
  engine::Prefs().SetInt("timerEndDay", day);
  engine::Prefs().Save();
}

void LogReading(ServerTime now, ServerTime end) {
  engine::LogInfo("timerEndDay: {} = _currentDateTime.Day: {}", DayOfMonth(end), DayOfMonth(now));
  engine::LogInfo("Текущее время: {}", DateText(now));
  engine::LogInfo("Конец таймера: {}", DateText(end));
  engine::LogInfo("До конца дня: {}", TimeUtils::ConvertToTimerFormat(SecondsUntil(end, now)));
}

}  // namespace

REGISTER_COMPONENT(TimerFortune);

void TimerFortune::Describe(engine::Schema<TimerFortune>& schema) {
  schema.Field("fortuneWheel", &TimerFortune::_fortuneWheel).Required();
}

engine::Task<> TimerFortune::GetRealTime() {
  try {
    _currentDateTime = wheel::ParseDateTime(co_await _apiClient->FortuneWheel().GetServerTime());
  } catch (const std::exception& failure) {
    co_return engine::LogWarning("Ошибка: {}", failure.what());
  }
  dateTimeEnd = wheel::EndOfDay(_currentDateTime);
  // At 02:00 on the 7th the end is still on the 7th and nothing is stored; at 10:00 it is on the
  // 8th, and 8 is stored.
  if (DayOfMonth(dateTimeEnd) != DayOfMonth(_currentDateTime)) StoreEndDay(DayOfMonth(dateTimeEnd));
  LogReading(_currentDateTime, dateTimeEnd);
  isGetTime = true;
}

engine::Task<> TimerFortune::SetTimer() {
  const engine::Ref<PhpFortune> server = _fortuneWheel->phpScript;
  timerIsRunning = 1;
  co_await GetRealTime();
  if (isGetTime) {
    whatDay = DayOfMonth(dateTimeEnd);
    server->CreateOrGetDateTimerFortuneMethod(whatDay);
    _fortuneWheel->openFortuneWheelNew->notificationManager->EventFortuneWheelPushNotification(
        std::chrono::seconds(SecondsUntil(dateTimeEnd, _currentDateTime)));
  }
  // This runs even when the clock could not be read; the countdown then tries the reading again
  // itself.
  co_await server->SetOrGetTimeIsRunnigValue(timerIsRunning, PhpFortune::kStartTimer);
  StartCountdown();
}

engine::Task<> TimerFortune::Timer() {
  if (firstZaupuskTime || timerIsRunning != 1) co_return;
  co_await _fortuneWheel->phpScript->CreateOrGetDateTimerFortune();
  _fortuneWheel->ActiveTimerUi();
  StartCountdown();
  co_await engine::Wait(kTick);
}

void TimerFortune::StartCountdown() {
  // Both callers have awaited the server by now, and the component may have been destroyed
  // meanwhile.
  if (IsDestroyed()) return;
  firstZaupuskTime = true;
  Restart(OtchetFortuneTimer());
}

engine::Routine TimerFortune::OtchetFortuneTimer() {
  while (firstZaupuskTime) {
    co_await engine::Wait(kTick);
    if (!isGetTime) co_await GetRealTime();
    // The flag is tested again because the countdown may have been stopped while the reading was
    // awaited.
    if (isGetTime && firstZaupuskTime) Tick();
  }
}

void TimerFortune::Tick() {
  if (IsDayOver()) {
    StoreEndDay(DayOfMonth(_currentDateTime));
    return ResetTimer();
  }
  // The text is set before the clock moves on: with three seconds left, the ticks show 3, 2 and 1,
  // and the fourth ends the day.
  _fortuneWheel->_timerText->SetText(TimeUtils::ConvertToTimerFormat(SecondsUntil(dateTimeEnd, _currentDateTime)));
  _currentDateTime += kTick;
}

bool TimerFortune::IsDayOver() const {
  // For example, with whatDay at 5 and the clock at 10:00 on the 6th, both the end and tomorrow
  // fall on the 7th, so the day is over.
  if (_currentDateTime >= dateTimeEnd || timerIsRunning == 0) return true;
  // A timer that was started on an earlier day names neither this day's end nor tomorrow.
  return whatDay != 0 && whatDay != DayOfMonth(dateTimeEnd) && whatDay != DayOfMonth(_currentDateTime + 24h);
}

void TimerFortune::ResetTimer() {
  engine::LogInfo("Time has run out!");
  timerIsRunning = 0;
  whatDay = 0;
  isGetTime = false;
  // This ends the loop of OtchetFortuneTimer and lets Timer pass its guard again; with isGetTime
  // cleared too, the next countdown reads the clock anew.
  firstZaupuskTime = false;
  _fortuneWheel->phpScript->ResetSpinCountFromTimerMethod();
  _fortuneWheel->RestartFortuneWheel();
}

}  // namespace game
