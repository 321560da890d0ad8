#pragma once

#include "engine/async/Task.h"
#include "engine/base/Signal.h"
#include "engine/base/System.h"
#include "engine/di/Container.h"

namespace engine {

class Component;

/// One run of the game: its scenes, services, waits and singletons. It neither draws nor reads devices; whoever owns
/// it feeds it time and input. A unit test needs nothing but a `World` on its stack.
class World {
 public:
  World();
  /// Drops unfinished work and destroys everything. Without `Quit` before it, that is how a kill looks to the game.
  ~World();

  static World& Current();

  /// The project's container.
  Container& Services();

  /// Runs one frame: results of background work, input, starts, fixed steps, service ticks, frame callbacks, waits,
  /// animation, late frame callbacks, layout, end of frame, and last the destruction asked for meanwhile.
  void Step(double seconds = FrameClock::kFrameTime);

  /// For tests: blocks, with the clock held, until no transfer or decode is in flight.
  void Settle();
  /// For tests: settles and steps frame by frame.
  void RunFor(Seconds duration);
  /// For tests: runs until the condition holds; false when `limit` passes first.
  bool RunUntil(const std::function<bool()>& condition, Seconds limit = 60s);
  /// For tests: runs until the task is done and gives its value.
  template <class T>
  T Await(Task<T> task, Seconds limit = 600s) {
    RunUntil([&] { return task.IsDone(); }, limit);
    return task.Value();
  }

  void SetPaused(bool isPaused);
  bool IsPaused() const { return _isPaused; }
  void SetFocused(bool isFocused);

  /// Asks the owner to quit after this frame.
  void RequestQuit() { _quitRequested = true; }
  bool IsQuitRequested() const { return _quitRequested; }
  /// Tells everyone, disposes the services, then keeps tasks and transfers going for those who delay it.
  void Quit();
  /// From a quit or dispose handler: lets `work` finish, for at most `limit` of real time.
  void DelayQuit(Task<> work, Seconds limit);

  Signal<bool> paused;
  Signal<bool> focused;
  Signal<> quitting;

 private:
  struct QuitDelay {
    Task<> work;
    std::chrono::steady_clock::time_point deadline;
  };

  void AdvanceClock(double seconds);
  void RunPhase(Phase phase);
  void PumpSystems();
  void RunFixedSteps();
  void TellComponents(const std::function<void(Component&)>& tell);
  void FinishDelayedWork();

  Singletons _singletons;
  std::vector<QuitDelay> _quitDelays;
  double _unsteppedTime = 0;
  bool _isPaused = false;
  bool _quitRequested = false;
  bool _hasQuit = false;
};

}  // namespace engine
