#include "engine/async/Scheduler.h"

#include <iterator>
#include <utility>
#include <vector>

#include "engine/base/System.h"

namespace engine {

void Scheduler::Schedule(OutcomePtr waiter, Pause& pause) {
  (pause._atEndOfFrame ? _untilEndOfFrame : _sleepers).push_back({std::move(waiter), &pause, FrameNumber()});
}

void Scheduler::ResumeWaits() {
  EndCutOffRoutines();
  Wake(_sleepers, FrameNumber());
}

void Scheduler::ResumeEndOfFrame() { Wake(_untilEndOfFrame, FrameNumber() + 1); }

// A routine may be cut off while it runs, so its frame is freed only here, where none is running.
void Scheduler::EndCutOffRoutines() {
  for (size_t index = 0; index < _coroutines.size(); ++index) {
    if (_coroutines[index]->IsCutOff()) _coroutines[index]->End();
  }
  std::erase_if(_coroutines, [](const OutcomePtr& coroutine) { return coroutine->IsDone(); });
}

// Those that fall asleep while others wake go after those that slept on. In place, so that a frame in which nothing
// wakes allocates nothing.
void Scheduler::Wake(std::vector<Sleeper>& sleepers, std::int64_t beforeFrame) {
  std::vector<Sleeper> asleep = std::exchange(sleepers, {});
  size_t stillAsleep = 0;
  for (size_t index = 0; index < asleep.size(); ++index) {
    Sleeper& sleeper = asleep[index];
    if (sleeper.waiter->IsDone() || sleeper.waiter->IsCutOff()) continue;
    if (sleeper.sinceFrame < beforeFrame && sleeper.pause->IsOver()) {
      sleeper.waiter->Resume();
    } else if (stillAsleep++ != index) {
      std::swap(asleep[stillAsleep - 1], sleeper);  // Those that woke are let go only after the loop.
    }
  }
  asleep.erase(asleep.begin() + static_cast<std::ptrdiff_t>(stillAsleep), asleep.end());
  asleep.insert(asleep.end(), std::make_move_iterator(sleepers.begin()), std::make_move_iterator(sleepers.end()));
  sleepers = std::move(asleep);
}

void Scheduler::AbandonAll() {
  while (!_coroutines.empty()) {
    const OutcomePtr last = std::move(_coroutines.back());
    _coroutines.pop_back();
    last->Abandon();
  }
  _sleepers.clear();
  _untilEndOfFrame.clear();
}

}  // namespace engine
