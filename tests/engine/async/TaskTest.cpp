/*
 * Checks coroutines that run on the world's frames: routines bound to a component, tasks that
 * outlive it, cancelled and timed-out waits, background work and quitting. A coroutine here runs
 * at its call up to its first wait, and goes on as the test steps the world. Counts and diaries
 * are shared pointers, so they can be read whatever becomes of the component or task that writes
 * them.
 */
#include "engine/async/Background.h"
#include "tests/engine/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Counter : public Component {
 public:
  Routine Count() {
    while (true) {
      ++*count;
      // Shorter than a frame, so the count goes up by one with each step.
      co_await Wait(0.001);
    }
  }
  Task<int> CountOnceLater() {
    co_await Wait(1s);
    co_return ++*count;
  }
  Task<> TouchNodeLater() {
    co_await Wait(1s);
    GetNode().SetName("Touched");
  }

  std::shared_ptr<int> count = std::make_shared<int>(0);
};

Task<> FailAfterAFrame() {
  co_await NextFrame();
  throw std::runtime_error("boom");
}

Task<> Sleep(Seconds duration, CancelToken token = {}) { co_await Wait(duration).Unless(token); }

Task<> Join(Routine routine) { co_await routine; }

/// Notes its name each time it wakes.
Task<> Doze(std::shared_ptr<std::string> diary, char name, double first, double second) {
  co_await Wait(first);
  *diary += name;
  co_await Wait(second);
  *diary += name;
}

class TaskTest : public WorldTest {
 protected:
  Ref<Node> node = Node::Create("Node");
  Ref<Counter> counter = node->Add<Counter>();
  std::shared_ptr<int> count = counter->count;
};

TEST_F(TaskTest, ARoutineOutlastsDisablingButNotSwitchingOff) {
  // The call itself counts 1 and the step 2. The joined task shows when the routine has ended.
  const Task<> waiter = Join(counter->Count());
  counter->SetEnabled(false);
  world.Step();
  EXPECT_EQ(*count, 2);

  node->SetActive(false);
  // Switching on again does not take up the ended routine, so the count stays at 2.
  node->SetActive(true);
  world.Step();
  EXPECT_EQ(*count, 2);
  EXPECT_TRUE(waiter.IsDone());
}

TEST_F(TaskTest, RestartStopsEarlierRuns) {
  const Routine first = counter->Count();
  // The argument runs first, so both routines have counted, making 2, before the earlier one is
  // stopped. The step then adds 1.
  const Routine second = Restart(counter->Count());
  world.Step();
  EXPECT_EQ(*count, 3);
  EXPECT_FALSE(first.IsRunning());
  EXPECT_TRUE(second.IsRunning());
}

TEST_F(TaskTest, ATaskOutlivesItsObjectAndEndsQuietlyAtADeadReference) {
  const Task<int> task = counter->CountOnceLater();
  counter->TouchNodeLater();
  node->Destroy();
  EXPECT_EQ(world.Await(task), 1);
  // One second is 60 frames. The other task reaches for its dead node, and an error logged for
  // that would fail the test.
  EXPECT_EQ(FrameNumber(), 60);
  world.Step();
}

TEST_F(TaskTest, OnlyFailuresThatNobodySeesAreLogged) {
  // The awaiting test receives this failure, so it is not logged; the one below has nobody waiting
  // for it.
  EXPECT_THROW(world.Await(WhenAll({Sleep(1s), FailAfterAFrame()})), std::runtime_error);
  world.Step();
  EXPECT_THAT(TakeErrors(), ElementsAre());
  FailAfterAFrame();
  world.RunFor(0.1s);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(TaskTest, WaitsCanBeCancelledOrTimedOut) {
  const CancelToken token;
  const Task<> cancelled = Sleep(5s, token);
  token.Cancel();
  EXPECT_THROW(world.Await(cancelled), Cancelled);

  // Game time stands still, so the sleep cannot end, and the timeout must count time that is not
  // scaled.
  Get<FrameClock>().scale = 0;
  EXPECT_THROW(world.Await(WithTimeout(Sleep(1s), 2s)), TimedOut);
}

TEST_F(TaskTest, SleepersThatWakeTogetherWakeInTheOrderInWhichTheyFellAsleep) {
  const auto diary = std::make_shared<std::string>();
  const Task<> a = Doze(diary, 'A', 0.05, 10);
  // B wakes in the first frame and is due again at about 0.017 + 0.03 = 0.047 s, A and C at 0.05
  // s. All three wake in the same later frame, and B comes last because it fell asleep last.
  const Task<> b = Doze(diary, 'B', 0.001, 0.03);
  const Task<> c = Doze(diary, 'C', 0.05, 10);
  world.Step();
  EXPECT_EQ(*diary, "B");
  world.RunFor(0.05s);
  EXPECT_EQ(*diary, "BACB");
}

TEST_F(TaskTest, BackgroundWorkHoldsTheClock) {
  EXPECT_EQ(world.Await(ComputeInBackground([] { return 42; })), 42);
  // One frame has passed, however long the work took.
  EXPECT_EQ(FrameNumber(), 1);
  EXPECT_THROW(world.Await(RunInBackground([] { throw std::runtime_error("boom"); })), std::runtime_error);
}

TEST_F(TaskTest, QuittingWaitsOnlyAsLongAsItWasAskedTo) {
  const Task<> brief = Sleep(0.01s);
  const Task<> endless = Sleep(3600s);
  // The brief sleep ends well within its 60 s, while the endless one is given up after 0.02 s.
  world.quitting.Add([&] {
    world.DelayQuit(brief, 60s);
    world.DelayQuit(endless, 0.02s);
  });
  world.Quit();
  EXPECT_TRUE(brief.IsDone());
  EXPECT_FALSE(endless.IsDone());
}

}  // namespace
}  // namespace engine
