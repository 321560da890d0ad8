#include "game/minigames/games/twolists/TwoListsRound.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Outcome = TwoListsRound::Outcome;

TEST(TwoListsRound, TheLastAttemptDecides) {
  TwoListsRound one{.attempts = 1};
  EXPECT_TRUE(one.Pick(false, true));
  EXPECT_EQ(one.AfterPick(), Outcome::Waiting);
  EXPECT_TRUE(one.Pick(true, true));
  EXPECT_EQ(one.AfterPick(), Outcome::Won);

  TwoListsRound wrong{.attempts = 1};
  wrong.Pick(true, false);
  wrong.Pick(false, true);
  EXPECT_EQ(wrong.AfterPick(), Outcome::Lost);

  // Both right at first, and one wrong at the last: lost. A won attempt does not end the game.
  TwoListsRound two{.attempts = 2};
  two.Pick(false, true);
  two.Pick(true, true);
  EXPECT_EQ(two.AfterPick(), Outcome::NextAttempt);
  two.NextAttempt();
  two.Pick(false, false);
  two.Pick(true, true);
  EXPECT_EQ(two.AfterPick(), Outcome::Lost);
}

TEST(TwoListsRound, AListTakesOnePickAnAttempt) {
  TwoListsRound round{.attempts = 2};
  EXPECT_TRUE(round.Pick(true, false));
  EXPECT_FALSE(round.Pick(true, true));
  EXPECT_FALSE(round.rightRight);
  // The clock still counts until both lists have their pick, and no longer after.
  EXPECT_TRUE(round.ClockStillCounts());
  round.Pick(false, true);
  EXPECT_FALSE(round.ClockStillCounts());
  round.AfterPick();
  round.NextAttempt();
  EXPECT_TRUE(round.Pick(true, true));
}

TEST(TwoListsRound, DoubleTapsAreThreeTenthsApart) {
  DoubleTap taps;
  EXPECT_FALSE(taps.Tap(10));
  EXPECT_TRUE(taps.Tap(10.3));
  // After a double tap the next tap starts over.
  EXPECT_FALSE(taps.Tap(10.4));
  // Too slow: the second tap begins a new double tap, which the third completes.
  EXPECT_FALSE(taps.Tap(11.71));
  EXPECT_TRUE(taps.Tap(11.9));
  DoubleTap slow;
  slow.Tap(20);
  EXPECT_FALSE(slow.Tap(20.31));
}

}  // namespace
}  // namespace game
