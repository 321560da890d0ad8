#pragma once

#include <vector>

#include "engine/async/Wait.h"

namespace engine {

/// Keeps the run's unfinished coroutines and resumes those whose pause is over.
class Scheduler {
 public:
  using OutcomePtr = std::shared_ptr<detail::Outcome>;
  using FailureHook = std::function<void(const std::exception_ptr&, const std::string&)>;

  ~Scheduler() { AbandonAll(); }

  void Adopt(OutcomePtr coroutine) { _coroutines.push_back(std::move(coroutine)); }
  const std::vector<OutcomePtr>& Coroutines() const { return _coroutines; }
  /// `pause` lives in the waiter's frame.
  void Schedule(OutcomePtr waiter, Pause& pause);

  void ResumeWaits();
  void ResumeEndOfFrame();
  void AbandonAll();

  FailureHook unobservedFailure;

 private:
  struct Sleeper {
    OutcomePtr waiter;
    Pause* pause;
    std::int64_t sinceFrame;
  };

  void EndCutOffRoutines();
  static void Wake(std::vector<Sleeper>& sleepers, std::int64_t beforeFrame);

  std::vector<OutcomePtr> _coroutines;
  std::vector<Sleeper> _sleepers;
  std::vector<Sleeper> _untilEndOfFrame;
};

}  // namespace engine
