#include "engine/async/Scheduler.h"

#include <utility>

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

void Scheduler::Wake(std::vector<Sleeper>& sleepers, std::int64_t beforeFrame) {
  std::vector<Sleeper> stillAsleep;
  for (Sleeper& sleeper : std::exchange(sleepers, {})) {
    if (sleeper.waiter->IsDone() || sleeper.waiter->IsCutOff()) continue;
    if (sleeper.sinceFrame < beforeFrame && sleeper.pause->IsOver()) {
      sleeper.waiter->Resume();
    } else {
      stillAsleep.push_back(std::move(sleeper));
    }
  }
  sleepers.insert(sleepers.begin(), stillAsleep.begin(), stillAsleep.end());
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
