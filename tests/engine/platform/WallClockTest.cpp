/*
 * Checks that running time follows the world's time alone while the calendar time can be set at
 * will, by setting the clock twice around a two-second run.
 */
#include "../WorldTest.h"
#include "engine/platform/WallClock.h"

namespace engine {
namespace {

class WallClockTest : public WorldTest {};

TEST_F(WallClockTest, RunningTimeIgnoresTheCalendar) {
  WallClock& clock = Get<WallClock>();
  const double unset = clock.Running();
  EXPECT_GE(unset, 0);
  EXPECT_LT(unset, 60) << "it counts from the start of the run, not of the device";

  clock.Set(std::chrono::system_clock::from_time_t(1'800'000'000));
  world.RunFor(2s);
  const double running = clock.Running();
  EXPECT_NEAR(running, RealTime(), 1e-9);
  clock.Set(clock.Now() + std::chrono::hours(5));
  // Exact, since the world does not run between the readings.
  EXPECT_EQ(clock.Running(), running);
  // 1,800,000,000 + 2 + 18,000.
  EXPECT_EQ(std::chrono::system_clock::to_time_t(clock.Now()), 1'800'000'000 + 2 + 5 * 3600);
}

}  // namespace
}  // namespace engine
