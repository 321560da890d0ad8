#pragma once

#include "engine/async/Coroutine.h"
#include "engine/base/Time.h"

namespace engine {

/// Makes the waits that were given it throw `Cancelled`, on their next frame. Copies share one state.
class CancelToken {
 public:
  void Cancel() const { *_cancelled = true; }
  bool IsCancelled() const { return *_cancelled; }
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw Cancelled();
  }

 private:
  std::shared_ptr<bool> _cancelled = std::make_shared<bool>(false);
};

/// A pause in a routine or task. Any pause but `EndOfFrame`, however short, lasts at least until the next frame.
class [[nodiscard]] Pause {
 public:
  /// `co_await Wait(2s).Unless(token)`.
  Pause Unless(CancelToken token) &&;

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) {
    Schedule(waiter.promise().outcome);
  }
  void await_resume() const;

 private:
  friend class Scheduler;
  friend Pause WaitUntil(std::function<bool()> condition);
  friend Pause EndOfFrame();
  void Schedule(std::shared_ptr<detail::Outcome> waiter);
  bool IsOver();

  std::function<bool()> _condition;
  std::function<bool()> _isCancelled;
  std::exception_ptr _failure;
  bool _atEndOfFrame = false;
};

/// Waits in scaled time.
Pause Wait(Seconds duration);
inline Pause Wait(double seconds) { return Wait(Seconds(seconds)); }
Pause WaitRealTime(Seconds duration);
Pause NextFrame();
Pause WaitFrames(int count);
/// Asks once a frame. An exception of the condition is thrown in the waiter.
Pause WaitUntil(std::function<bool()> condition);
/// Waits until this frame has been laid out.
Pause EndOfFrame();

}  // namespace engine
