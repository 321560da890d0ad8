/*
 * Runs the game frame by frame and takes it down in order. `Step` advances the clock, then drives
 * systems, components, services and waits through fixed phases. The test helpers repeat `Step`,
 * while `Quit` uses a reduced loop in `FinishDelayedWork`. All of them share the clock, scheduler
 * and lifecycle held among the singletons.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <thread>

#include "engine/async/Scheduler.h"
#include "engine/async/Workers.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

constexpr auto kPollInterval = 100us;
constexpr auto kQuitFrameInterval = 2ms;

/// What `World::Current` finds among the singletons.
struct CurrentWorld {
  World* world = nullptr;
};

}  // namespace

World::World() {
  // Made first so that they go last: the other singletons may use them to the end.
  Get<CurrentWorld>().world = this;
  Get<FrameClock>();
  Get<Scheduler>();
  Get<Workers>();
  Get<Lifecycle>();
  Get<Scenes>();
}

World::~World() {
  Get<Scheduler>().unobservedFailure = nullptr;
  Get<Workers>().Stop();
  Scenes& scenes = Get<Scenes>();
  // Listeners go first, so they are not told of the unloading that follows.
  scenes.unloaded.Clear();
  scenes.UnloadAll();
  Get<Lifecycle>().DestroyChildrenNow(scenes.Kept().Top());
  Get<Scheduler>().AbandonAll();
  Get<Lifecycle>().FinishFrame();
  Services().Clear();
  // Repeated for waits begun while the objects and services above were being torn down.
  Get<Scheduler>().AbandonAll();
}

World& World::Current() { return *Get<CurrentWorld>().world; }

Container& World::Services() { return Get<Container>(); }

void World::Step(double seconds) {
  Lifecycle& lifecycle = Get<Lifecycle>();
  AdvanceClock(seconds);
  PumpSystems();
  Get<Workers>().Deliver();
  RunPhase(Phase::Input);

  lifecycle.StartNewComponents();
  RunFixedSteps();
  Services().Tick();
  // Goes over a copy of the list, since a service's tick may load or unload scenes.
  for (const auto& scene : std::vector(Get<Scenes>().All())) scene->Services().Tick();
  RunPhase(Phase::Update);
  lifecycle.Call(FrameCallback::Frame);
  Get<Scheduler>().ResumeWaits();
  // Components added since the first call are started here, before animation and the late
  // callbacks.
  lifecycle.StartNewComponents();

  RunPhase(Phase::Animate);
  lifecycle.Call(FrameCallback::LateFrame);
  RunPhase(Phase::Layout);

  Get<Scheduler>().ResumeEndOfFrame();
  lifecycle.Call(FrameCallback::EndOfFrame);
  RunPhase(Phase::EndOfFrame);
  lifecycle.FinishFrame();
}

void World::AdvanceClock(double seconds) {
  FrameClock& clock = Get<FrameClock>();
  ++clock.frame;
  clock.realTime += seconds;
  clock.time += seconds * clock.scale;
  clock.realDelta = static_cast<float>(seconds);
  clock.delta = static_cast<float>(seconds * clock.scale);
  _unsteppedTime += seconds * clock.scale;
}

void World::RunFixedSteps() {
  FrameClock& clock = Get<FrameClock>();
  // During fixed steps `delta` holds the step's length, so code reads the same field in both kinds
  // of callback. The frame's own value is put back afterwards.
  const float frameDelta = std::exchange(clock.delta, static_cast<float>(FrameClock::kFixedStep));
  // What is left over stays for the next frame: time worth 2.5 steps runs two and keeps half a
  // step.
  for (; _unsteppedTime >= FrameClock::kFixedStep; _unsteppedTime -= FrameClock::kFixedStep) {
    Get<Lifecycle>().Call(FrameCallback::FixedStep);
    RunPhase(Phase::FixedStep);
  }
  clock.delta = frameDelta;
}

// By index, here and below: a system may bring in another.
void World::RunPhase(Phase phase) {
  for (size_t index = 0; index < _singletons.Systems().size(); ++index) {
    Guarded(nullptr, [&] { _singletons.Systems()[index]->OnPhase(phase); });
  }
}

void World::PumpSystems() {
  for (size_t index = 0; index < _singletons.Systems().size(); ++index) {
    Guarded(nullptr, [&] { _singletons.Systems()[index]->Pump(); });
  }
}

void World::Settle() {
  while (std::ranges::any_of(_singletons.Systems(), &System::IsBusy)) {
    PumpSystems();
    std::this_thread::sleep_for(kPollInterval);
  }
}

void World::RunFor(Seconds duration) {
  RunUntil([] { return false; }, duration);
}

bool World::RunUntil(const std::function<bool()>& condition, Seconds limit) {
  // The limit is counted in frames of game time, not real time. The condition is tested before
  // each frame and once after the last: a limit of two frames gives two steps and three tests, and
  // a condition that already holds takes no step.
  for (int frames = RoundToInt(limit.count() / FrameClock::kFrameTime); !condition(); --frames) {
    if (frames <= 0) return false;
    Settle();
    Step();
  }
  return true;
}

void World::SetPaused(bool isPaused) {
  // Setting the same state again tells nobody. `SetFocused` has no such check and passes on each
  // call.
  if (std::exchange(_isPaused, isPaused) == isPaused) return;
  TellComponents([isPaused](Component& component) { component.OnPause(isPaused); });
  paused.Emit(isPaused);
}

void World::SetFocused(bool isFocused) {
  TellComponents([isFocused](Component& component) { component.OnFocus(isFocused); });
  focused.Emit(isFocused);
}

void World::TellComponents(const std::function<void(Component&)>& tell) {
  for (const Ref<Component>& component : FindComponents<Component>()) {
    // A callback may destroy a component further down the list, so each reference is tested just
    // before its use.
    if (component) Guarded(component.Get(), [&] { tell(*component); });
  }
}

void World::Quit() {
  // The flag is set before anyone is told, so a handler that calls `Quit` again does nothing.
  if (std::exchange(_hasQuit, true)) return;
  TellComponents([](Component& component) { component.OnQuit(); });
  quitting.Emit();
  // Work delayed by quit handlers ends, or runs out of time, while the services still stand. The
  // second call is for work that the disposal itself delayed.
  FinishDelayedWork();
  Services().Dispose();
  FinishDelayedWork();
}

void World::DelayQuit(Task<> work, Seconds limit) {
  const auto patience = std::chrono::duration_cast<std::chrono::steady_clock::duration>(limit);
  // The deadline counts from this call, not from when the waiting begins.
  _quitDelays.push_back({std::move(work), std::chrono::steady_clock::now() + patience});
}

// Only waits and transfers go on: the player has left, so no input is read and no component gets a frame.
void World::FinishDelayedWork() {
  const auto isOver = [](const QuitDelay& delay) {
    return delay.work.IsDone() || std::chrono::steady_clock::now() >= delay.deadline;
  };
  auto lastFrame = std::chrono::steady_clock::now();
  // The list is tested afresh each round, so work added meanwhile is waited for too. An empty list
  // ends the loop at once.
  while (!std::ranges::all_of(_quitDelays, isOver)) {
    std::this_thread::sleep_for(kQuitFrameInterval);
    // On a busy machine a sleep lasts longer than was asked, and the work's own time limits must see that.
    const auto now = std::chrono::steady_clock::now();
    AdvanceClock(Seconds(now - std::exchange(lastFrame, now)).count());
    PumpSystems();
    Get<Workers>().Deliver();
    RunPhase(Phase::Update);
    Get<Scheduler>().ResumeWaits();
  }
}

}  // namespace engine
