/*
 * Checks how adverts come back over an absence and how the two countdowns are written, with times
 * passed in instead of read from a clock.
 */
#include <gtest/gtest.h>

#include "game/economy/ads/AdvertAllowance.h"
#include "game/home/games/NewMainScriptForSceneGames.h"

namespace game {
namespace {

const ServerTime kMidnight = TimeUtils::FromUtc({2026, 6, 15, 0, 0, 0});

TEST(AdvertAllowance, AdvertsComeBackOneAfterAnother) {
  const auto after = [](std::chrono::minutes absence) {
    return allowance::Recovered({0, kMidnight}, kMidnight + absence);
  };
  EXPECT_EQ(after(0min).advertsLeft, 0);
  EXPECT_EQ(after(46min).advertsLeft, 2);
  EXPECT_EQ(after(91min).nextDue, kMidnight + 180min);
  EXPECT_EQ(after(1000h).advertsLeft, allowance::MAX_ADDS);
  // 3909 s is 1 h, 5 min and 9 s; minutes and seconds are padded, hours are not.
  EXPECT_EQ(allowance::TimerText(3909, 2), "1:05:09(2)");
}

TEST(GamesScreen, TheCountdownRollsOverAtMidnight) {
  EXPECT_EQ(TimeToMidnightText(kMidnight - 1s), "00:00:01");
  // Midnight itself already counts towards the next one, so a whole day is shown.
  EXPECT_EQ(TimeToMidnightText(kMidnight), "1.00:00:00");
  EXPECT_EQ(TimeToMidnightText(kMidnight + 1s), "23:59:59");
}

}  // namespace
}  // namespace game
