/*
 * Exercises service binding, ticking and signals through small services that append to a text
 * whenever they are called. The order of calls can then be compared as one string, which is kept
 * either in the service itself or in the shared `TickLog`.
 */
#include "engine/di/SignalBus.h"
#include "tests/engine/WorldTest.h"

namespace engine {
namespace {

struct IDiary {
  virtual ~IDiary() = default;
  std::string text;
};

struct Diary : IStartable, IDiary, ITickable, IDisposable {
  void Initialize() override { text += "start "; }
  void Tick() override { text += "tick "; }
  void Dispose() override { text += "dispose "; }
};

/// Ticks write their names here.
struct TickLog {
  std::string text;
};
template <char Name>
struct Ticking : ITickable {
  void Tick() override { Get<TickLog>().text += Name; }
};
/// Binds and starts another that ticks, on its first tick.
struct Starter : ITickable {
  void Tick() override {
    Get<TickLog>().text += 'S';
    if (std::exchange(hasStarted, true)) return;
    World::Current().Services().Bind<Ticking<'L'>>();
    World::Current().Services().Start();
  }
  bool hasStarted = false;
};

using ContainerTest = WorldTest;

TEST_F(ContainerTest, OneInstanceServesAllItsInterfacesAndASceneMayShadowIt) {
  const Inject<IDiary> diary;
  // An `Inject` may exist before its service is bound; only its use throws.
  EXPECT_THROW(*diary, std::logic_error);
  world.Services().Bind<Diary, IDiary>();
  world.Services().Start();
  world.Step();
  world.Quit();
  EXPECT_EQ(diary->text, "start tick dispose ");
  EXPECT_EQ(&*diary, &world.Services().Resolve<Diary>());

  // The scene's own binding now wins, with an empty text. Opening the next scene ends that, and
  // the same `diary` reaches the world's instance again.
  Get<Scenes>().Open("Own", *Build("{}")).Services().Bind<IDiary>();
  EXPECT_EQ(diary->text, "");
  Get<Scenes>().Open("Next", *Build("{}"));
  EXPECT_NE(diary->text, "");
}

TEST_F(ContainerTest, ServicesTickInTheOrderOfBindingAlsoWhenATickStartsAnother) {
  Container& services = world.Services();
  services.Bind<Ticking<'A'>>();
  services.Bind<IDiary>();
  services.Bind<Starter>();
  services.Start();
  services.Tick();
  // `L` is bound during the tick of `S`, yet already ticks in the same pass, after it.
  EXPECT_EQ(std::exchange(Get<TickLog>().text, ""), "ASL");
  services.Bind<Ticking<'B'>>();
  services.Start();
  services.Tick();
  EXPECT_EQ(Get<TickLog>().text, "ASLB");
}

TEST_F(ContainerTest, ListenersMayLeaveWhileASignalRuns) {
  SignalBus bus;
  int sum = 0;
  const Ref<Node> owner = Node::Create("Owner");
  ListenerId second = 0;
  bus.On<int>().Add(*owner, [&](int value) { sum += value, bus.On<int>().Remove(second); });
  second = bus.On<int>().Add([&](int) { sum = -100; });
  bus.Fire(2);
  owner->Destroy();
  world.Step();
  bus.Fire(3);
  // The first listener adds 2 and removes the second before its turn, which would have set -100.
  // Its owner is gone by the second signal, so 3 is not added.
  EXPECT_EQ(sum, 2);
}

}  // namespace
}  // namespace engine
