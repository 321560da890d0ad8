/*
 * Two chained routines bring a key back: the first waits for the clock and stores a deadline, the
 * second compares it with the clock every second and has the subclass credit a key once it has
 * passed. Both wait for the clock's pending fetch before they read the time.
 */
#include "game/economy/KeyRefillTimer.h"

namespace game {

namespace {
constexpr auto kDeadlineDelay = 0.1s;
constexpr auto kCountdownStep = 1s;
}  // namespace

void KeyRefillTimer::TimerKeys() {
  if (!_deadlineStep.IsRunning()) _deadlineStep = SetDeadline();
}

void KeyRefillTimer::Otchetkeys() { Restart(CountDown()); }

std::optional<ServerTime> KeyRefillTimer::NextDeadline() const {
  if (HeldKeys() >= kRefilledKeys) return {};
  return _clock.Now() + kKeyRefillTime;
}

engine::Routine KeyRefillTimer::SetDeadline() {
  co_await engine::Wait(kDeadlineDelay);
  co_await _clock.PendingFetch();
  if (const auto deadline = NextDeadline()) kNextKeyDue.Write(*deadline);
  Otchetkeys();
}

engine::Routine KeyRefillTimer::CountDown() {
  co_await _clock.PendingFetch();
  while (true) {
    co_await engine::Wait(kCountdownStep);
    if (HeldKeys() >= kRefilledKeys) co_return OnKeysFull();
    const auto deadline = kNextKeyDue.Read();
    if (!deadline) co_return kNextKeyDue.Delete();  // An unusable one must not keep a fresh one from being set.
    const int secondsLeft = SecondsUntil(*deadline, _clock.Now());
    if (secondsLeft <= 0) break;
    ShowTimeLeft(TimeUtils::ConvertToTimerFormat(secondsLeft));
  }
  // The passed deadline stays stored, so a subclass can work out the next one from it.
  addKeys();
}

}  // namespace game
