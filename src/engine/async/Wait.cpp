/*
 * Builds the pauses that coroutines await. Most factories store a condition closure, while
 * `EndOfFrame` sets a flag instead. Awaiting hands the pause to the scheduler, and an exception
 * caught in `IsOver` is kept until `await_resume` throws it in the waiter.
 */
#include "engine/async/Wait.h"

#include "engine/async/Scheduler.h"
#include "engine/base/System.h"

namespace engine {
namespace {
/// Sums of frame times and float constants are inexact; without this a wait of whole frames could take one more.
constexpr double kTolerance = 1e-5;
}  // namespace

Pause Pause::Unless(CancelToken token) && {
  _isCancelled = [token] { return token.IsCancelled(); };
  return std::move(*this);
}

void Pause::await_resume() const {
  if (_failure) std::rethrow_exception(_failure);
}

void Pause::Schedule(std::shared_ptr<detail::Outcome> waiter) { Get<Scheduler>().Schedule(std::move(waiter), *this); }

bool Pause::IsOver() {
  try {
    // Checked before the condition, so a cancelled wait throws even if its condition holds by now.
    if (_isCancelled && _isCancelled()) throw Cancelled();
    return !_condition || _condition();
  } catch (...) {
    _failure = std::current_exception();
    return true;
  }
}

Pause Wait(Seconds duration) {
  // The end is fixed when `Wait` is called, not when the pause is awaited: at 10 s, `Wait(2)` ends
  // at 11.99999 s.
  return WaitUntil([end = GameTime() + duration.count() - kTolerance] { return GameTime() >= end; });
}

Pause WaitRealTime(Seconds duration) {
  return WaitUntil([end = RealTime() + duration.count() - kTolerance] { return RealTime() >= end; });
}

// With no condition, `IsOver` is true the first time it is asked.
Pause NextFrame() { return WaitUntil(nullptr); }

Pause WaitFrames(int count) {
  return WaitUntil([end = FrameNumber() + count] { return FrameNumber() >= end; });
}

Pause WaitUntil(std::function<bool()> condition) {
  Pause pause;
  pause._condition = std::move(condition);
  return pause;
}

Pause EndOfFrame() {
  Pause pause;
  pause._atEndOfFrame = true;
  return pause;
}

}  // namespace engine
