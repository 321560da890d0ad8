#include <gmock/gmock.h>

#include "game/minigames/games/findfour/FindFourAttempt.h"
#include "game/minigames/games/pickfive/PickFiveTry.h"
#include "game/minigames/games/rocks/RockAttempts.h"
#include "game/minigames/games/switches/SwitchPanel.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(SwitchPanelTest, ThreeSwitchesLockThePanelAndTheThirdWrongCheckLoses) {
  SwitchPanel panel{.currentActiveToggle = std::vector<int>(7, 0), .winActiveToggle = {1, 0, 0, 1, 0, 1, 0}};
  EXPECT_TRUE(panel.Toggle(2));
  EXPECT_FALSE(panel.Toggle(2));
  EXPECT_EQ(panel.activeToggle, 0);
  for (int index : {0, 1, 2}) panel.Toggle(index);
  EXPECT_TRUE(panel.IsLocked());
  EXPECT_EQ(panel.CheckPattern(), SwitchPanel::Check::TryAgain);
  EXPECT_THAT(panel.currentActiveToggle, ElementsAre(0, 0, 0, 0, 0, 0, 0));
  EXPECT_FALSE(panel.IsLocked());
  EXPECT_EQ(panel.CheckPattern(), SwitchPanel::Check::TryAgain);
  EXPECT_EQ(panel.CheckPattern(), SwitchPanel::Check::Wrong);

  SwitchPanel right{.currentActiveToggle = std::vector<int>(7, 0), .winActiveToggle = {1, 0, 0, 1, 0, 1, 0}};
  for (int index : {0, 3, 5}) right.Toggle(index);
  EXPECT_EQ(right.CheckPattern(), SwitchPanel::Check::Right);
}

TEST(PickFiveTest, FiveRightPicksWinAWrongOneLosesAndARepeatIsIgnored) {
  PickFiveTry attempt{.wrong = {6, 7}};
  for (int index : {0, 1, 2, 3}) EXPECT_EQ(attempt.Pick(index), PickFiveTry::Outcome::Going);
  EXPECT_EQ(attempt.Pick(3), std::nullopt);
  EXPECT_EQ(attempt.Pick(4), PickFiveTry::Outcome::Won);
  attempt.Reset();
  attempt.Pick(0);
  EXPECT_EQ(attempt.Pick(7), PickFiveTry::Outcome::Lost);
}

TEST(FindFourTest, FourTrueItemsAmongTheTapsWinAndALostAttemptStartsOver) {
  using Outcome = FindFourAttempt::Outcome;
  FindFourAttempt attempt{.tapsAllowed = 5, .attemptsLeft = 2};
  for (bool isTrue : {true, true, false, true}) EXPECT_EQ(attempt.Tap(isTrue), Outcome::Going);
  EXPECT_EQ(attempt.Tap(false), Outcome::TryAgain);
  EXPECT_EQ(attempt.trueFound, 0);
  for (bool isTrue : {true, true, true, false}) attempt.Tap(isTrue);
  EXPECT_EQ(attempt.Tap(true), Outcome::WonOnTheLast);

  FindFourAttempt early{.tapsAllowed = 4, .attemptsLeft = 3};
  for (int tap = 0; tap < 3; ++tap) early.Tap(true);
  EXPECT_EQ(early.Tap(true), Outcome::Won);

  FindFourAttempt last{.tapsAllowed = 1, .attemptsLeft = 1};
  EXPECT_EQ(last.Tap(true), Outcome::Lost);
}

TEST(RocksTest, TheFirstFalseTapReplaysAndTheSecondLoses) {
  using Outcome = RockAttempts::Outcome;
  RockAttempts rocks;
  for (int tap = 0; tap < 4; ++tap) EXPECT_EQ(rocks.Tap(true), Outcome::Going);
  EXPECT_EQ(rocks.Tap(false), Outcome::Replay);
  EXPECT_EQ(rocks.trueTaps, 0);
  for (int tap = 0; tap < 4; ++tap) rocks.Tap(true);
  EXPECT_EQ(rocks.Tap(true), Outcome::Won);

  RockAttempts unlucky;
  unlucky.Tap(false);
  EXPECT_EQ(unlucky.Tap(false), Outcome::Lost);
}

}  // namespace
}  // namespace game
