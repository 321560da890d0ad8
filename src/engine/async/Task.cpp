/*
 * Hands each routine a shared outcome and ends routines by marking that outcome `stopped`; no
 * frame is destroyed here. `Restart` and `StopRoutines` pick their targets from the scheduler's
 * list by comparing contexts.
 */
#include "engine/async/Task.h"

#include "engine/async/Scheduler.h"
#include "engine/base/System.h"

namespace engine {

Routine::Routine(detail::PromiseBase& promise, std::coroutine_handle<> frame, const char* function)
    : _outcome(std::make_shared<detail::Outcome>()) {
  promise.outcome = _outcome;
  _outcome->function = function;
  // Read before the next statement moves `keptAlive` out of the promise, because the test depends
  // on it.
  _outcome->activation = promise.keptAlive && promise.object ? promise.object->Activation() : Object::kOff;
  _outcome->Begin(frame, std::move(promise.keptAlive), promise.object);
}

bool Routine::IsRunning() const { return _outcome && !_outcome->IsDone() && !_outcome->IsCutOff(); }

void Routine::Stop() {
  if (_outcome) _outcome->stopped = true;
}

Routine Restart(Routine routine) {
  const detail::Outcome& fresh = *routine._outcome;
  for (const auto& other : Get<Scheduler>().Coroutines()) {
    // `Adopt` appends, so earlier runs come first, and the loop must end here or the new run would
    // stop itself.
    if (other.get() == &fresh) break;
    const bool isSameFunction = other->function && std::string_view(other->function) == fresh.function;
    if (isSameFunction && other->Context() == fresh.Context()) other->stopped = true;
  }
  return routine;
}

void StopRoutines(const Object& object) {
  for (const auto& coroutine : Get<Scheduler>().Coroutines()) {
    if (coroutine->Context() == &object) coroutine->stopped = true;
  }
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr firstFailure;
  for (const Task<>& task : tasks) {
    try {
      // The tasks already run, so awaiting them in turn adds no delay. "First" means vector order:
      // if task 2 fails before task 0 does, task 0's failure is still the one thrown.
      co_await task;
    } catch (...) {
      if (!firstFailure) firstFailure = std::current_exception();
    }
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
}

void SetUnobservedFailureHook(Scheduler::FailureHook hook) { Get<Scheduler>().unobservedFailure = std::move(hook); }

}  // namespace engine
