/*
 * Drives the rules of several minigames as plain objects, without a scene or touch input. Each
 * test builds a rule object, feeds it moves in order, and reads both the returned outcome and the
 * public fields. State carries over from call to call within a test, so moves can't be reordered
 * or dropped without changing what the later lines expect.
 */
#include <gmock/gmock.h>

#include "game/minigames/games/amulets/AmuletBag.h"
#include "game/minigames/games/barricade/BarricadeRules.h"
#include "game/minigames/games/burning/BurnOrder.h"
#include "game/minigames/games/cauldron/Brewing.h"
#include "game/minigames/games/findfour/FindFourAttempt.h"
#include "game/minigames/games/flask/FlaskMix.h"
#include "game/minigames/games/pickfive/PickFiveTry.h"
#include "game/minigames/games/rocks/RockAttempts.h"
#include "game/minigames/games/switches/SwitchPanel.h"
#include "game/minigames/games/tunnel/TunnelFinds.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(AmuletBagTest, EveryDropOnATargetFillsASlotButOnlyARightAmuletInItsOwnTargetCounts) {
  AmuletBag bag{
      .amulets = {{.isRight = true, .target = 0}, {.isRight = true, .target = 1}, {.isRight = false, .target = 2}}};
  // Bag takes the amulet's index and then the target it was dropped on. Amulet 1 belongs to target
  // 1, so dropping it on target 2 fills a slot but leaves pravilno at 1.
  EXPECT_EQ(bag.Bag(0, 0), AmuletBag::Drop::BaggedRight);
  EXPECT_EQ(bag.Bag(0, 1), AmuletBag::Drop::AlreadyInBag);
  EXPECT_EQ(bag.Bag(1, 2), AmuletBag::Drop::Bagged);
  // Only two amulets are in so far. Had the refused repeat been counted, popitki would already be
  // 3 and the bag tied.
  EXPECT_FALSE(bag.IsTied(3));
  EXPECT_EQ(bag.Bag(2, 2), AmuletBag::Drop::Bagged);
  EXPECT_EQ(bag.pravilno, 1);
  EXPECT_EQ(bag.popitki, 3);
  EXPECT_TRUE(bag.IsTied(3));
}

TEST(AmuletBagTest, TheBagIsTiedAtTheAllowedCountOrWhenNothingIsLeftToPutIn) {
  AmuletBag bag{.amulets = {{}, {}}};
  EXPECT_FALSE(bag.IsTied(1));
  bag.Bag(1, 0);
  EXPECT_TRUE(bag.IsTied(1));
  // A limit of 5 is out of reach with two amulets, so the bag stays open until the second one is
  // in.
  EXPECT_FALSE(bag.IsTied(5));
  bag.Bag(0, 0);
  EXPECT_TRUE(bag.IsTied(5));
}

TEST(AmuletBagTest, APressCatchesTheLastAmuletWhoseSquareHoldsTheFingerAndEdgesDoNotCount) {
  const std::vector<engine::Vec2> homes = {{0, 0}, {0.5f, 0}, {3, 3}};
  // Along x the finger is 0.3 from home 0 and 0.2 from home 1, both less than 0.45, so both
  // squares hold it and the later index is returned.
  EXPECT_EQ(AmuletUnder(homes, {0.3f, 0.1f}, 0.45f), 1);
  EXPECT_EQ(AmuletUnder(homes, {-0.3f, 0}, 0.45f), 0);
  EXPECT_EQ(AmuletUnder(homes, {1, 1}, 0.45f), std::nullopt);
  // The last argument is half the side, and the comparison is strict: an offset of exactly 0.5 is
  // outside, 0.49 is inside.
  EXPECT_FALSE(IsInsideSquare({0.5f, 0}, {0, 0}, 0.5f));
  EXPECT_TRUE(IsInsideSquare({0.49f, -0.49f}, {0, 0}, 0.5f));
}

TEST(BarricadeTest, TheSecondPartWaitsForTheFirstAndDecoysCountForNothing) {
  BarricadeRules rules;
  // Part 1 is refused until part 0 stands, part 4 is a decoy, and part 2 needs no other part. A
  // refused part 1 can be placed later.
  EXPECT_FALSE(rules.Place(1));
  EXPECT_FALSE(rules.Place(4));
  EXPECT_TRUE(rules.Place(2));
  EXPECT_TRUE(rules.Place(0));
  EXPECT_FALSE(rules.Place(0));
  EXPECT_FALSE(rules.IsComplete());
  EXPECT_TRUE(rules.Place(1));
  EXPECT_TRUE(rules.IsComplete());
  EXPECT_EQ(rules.count, 3);
}

TEST(SwitchPanelTest, ThreeSwitchesLockThePanelAndTheThirdWrongCheckLoses) {
  SwitchPanel panel{.currentActiveToggle = std::vector<int>(7, 0), .winActiveToggle = {1, 0, 0, 1, 0, 1, 0}};
  // Toggle returns the new state of the switch, so the second call turns it off again and takes it
  // out of activeToggle.
  EXPECT_TRUE(panel.Toggle(2));
  EXPECT_FALSE(panel.Toggle(2));
  EXPECT_EQ(panel.activeToggle, 0);
  for (int index : {0, 1, 2}) panel.Toggle(index);
  EXPECT_TRUE(panel.IsLocked());
  // A wrong check switches everything off, which also unlocks the panel. The two checks after it
  // judge an empty pattern, which is wrong as well, so the third one loses.
  EXPECT_EQ(panel.CheckPattern(), SwitchPanel::Check::TryAgain);
  EXPECT_THAT(panel.currentActiveToggle, ElementsAre(0, 0, 0, 0, 0, 0, 0));
  EXPECT_FALSE(panel.IsLocked());
  EXPECT_EQ(panel.CheckPattern(), SwitchPanel::Check::TryAgain);
  EXPECT_EQ(panel.CheckPattern(), SwitchPanel::Check::Wrong);

  SwitchPanel right{.currentActiveToggle = std::vector<int>(7, 0), .winActiveToggle = {1, 0, 0, 1, 0, 1, 0}};
  for (int index : {0, 3, 5}) right.Toggle(index);
  EXPECT_EQ(right.CheckPattern(), SwitchPanel::Check::Right);
}

TEST(TunnelTest, FourFindsAddUpAndFillTheirSlotsAndAFifthIsRefused) {
  TunnelFinds finds{.slots = {0, 0, 0, 0, 0}};
  for (const auto& [value, slot] : {std::pair{3, 0}, {1, 4}, {2, 2}, {5, 1}}) EXPECT_TRUE(finds.Pick(value, slot));
  EXPECT_TRUE(finds.IsComplete());
  // The refused pick changes neither field: the sum stays 3 + 1 + 2 + 5 = 11 and slot 3 stays 0.
  EXPECT_FALSE(finds.Pick(9, 3));
  EXPECT_EQ(finds.sum, 11);
  EXPECT_THAT(finds.slots, ElementsAre(1, 1, 1, 0, 1));
}

TEST(BurningHouseTest, EitherWinningOrderSavesTheHouse) {
  struct Case {
    std::vector<int> taps;
    bool isSaved;
  };
  for (const Case& each : {Case{{0, 1, 2, 3}, true}, Case{{3, 2, 1, 0}, true}, Case{{0, 2, 1, 3}, false}}) {
    BurnOrder order{.first = {0, 1, 2, 3}, .second = {3, 2, 1, 0}};
    // Close accepts a tap in whatever order it comes and refuses the fifth. The order matters only
    // to IsSaved, which finds {0, 2, 1, 3} equal to neither winning list.
    for (int index : each.taps) EXPECT_TRUE(order.Close(index));
    EXPECT_FALSE(order.Close(4));
    EXPECT_EQ(order.IsSaved(), each.isSaved);
  }
}

TEST(PickFiveTest, FiveRightPicksWinAWrongOneLosesAndARepeatIsIgnored) {
  PickFiveTry attempt{.wrong = {6, 7}};
  for (int index : {0, 1, 2, 3}) EXPECT_EQ(attempt.Pick(index), PickFiveTry::Outcome::Going);
  // A repeat gives no outcome at all and isn't counted, so index 4 is the fifth distinct right
  // pick and wins.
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
  // The fifth tap uses up the attempt with three true items found, one short of four. An attempt
  // remains, so the count goes back to zero and play goes on.
  EXPECT_EQ(attempt.Tap(false), Outcome::TryAgain);
  EXPECT_EQ(attempt.trueFound, 0);
  for (bool isTrue : {true, true, true, false}) attempt.Tap(isTrue);
  // The fourth true item arrives in the last attempt, which has an outcome of its own. The case
  // below wins with attempts to spare and gets the plain Won.
  EXPECT_EQ(attempt.Tap(true), Outcome::WonOnTheLast);

  FindFourAttempt early{.tapsAllowed = 4, .attemptsLeft = 3};
  for (int tap = 0; tap < 3; ++tap) early.Tap(true);
  EXPECT_EQ(early.Tap(true), Outcome::Won);

  // A single allowed tap can't reach four true items, so even a true one loses.
  FindFourAttempt last{.tapsAllowed = 1, .attemptsLeft = 1};
  EXPECT_EQ(last.Tap(true), Outcome::Lost);
}

TEST(RocksTest, TheFirstFalseTapReplaysAndTheSecondLoses) {
  using Outcome = RockAttempts::Outcome;
  RockAttempts rocks;
  // Five true taps in a row win. The false one sets trueTaps back to zero, so the four before it
  // no longer help.
  for (int tap = 0; tap < 4; ++tap) EXPECT_EQ(rocks.Tap(true), Outcome::Going);
  EXPECT_EQ(rocks.Tap(false), Outcome::Replay);
  EXPECT_EQ(rocks.trueTaps, 0);
  for (int tap = 0; tap < 4; ++tap) rocks.Tap(true);
  EXPECT_EQ(rocks.Tap(true), Outcome::Won);

  RockAttempts unlucky;
  unlucky.Tap(false);
  EXPECT_EQ(unlucky.Tap(false), Outcome::Lost);
}

TEST(CauldronTest, CountsDecideTheRecipeAndStirringTakesFiveSecondsOfMovement) {
  Brewing brewing{.recipeOne = {2, 0, 0, 1, 0}, .recipeTwo = {0, 1, 1, 1, 0}};
  // Each place holds how many of that item are in. A match with recipeOne gives 1, with recipeTwo
  // 2, and the set that fits neither gives 3.
  brewing.currentItems = {2, 0, 0, 1, 0};
  EXPECT_EQ(brewing.Result(), 1);
  brewing.currentItems = {0, 1, 1, 1, 0};
  EXPECT_EQ(brewing.Result(), 2);
  brewing.currentItems = {0, 0, 0, 1, 0};
  EXPECT_EQ(brewing.Result(), 3);
  EXPECT_EQ(Brewing::ColourLayerOf(2), 1);
  EXPECT_EQ(Brewing::ColourLayerOf(4), 2);
  EXPECT_EQ(Brewing::ColourLayerOf(3), 0);

  Stirring stirring{.startValue = 0, .endValue = 100, .duration = 5};
  // 240 frames of 1/60 s make 4 of the 5 seconds, so the value is near 100 * 4 / 5 = 80.
  for (int frame = 0; frame < 240; ++frame) stirring.Stir(1.f / 60);
  EXPECT_FALSE(stirring.IsDone());
  EXPECT_NEAR(stirring.smoothedValue, 80, 0.5f);
  // 300 frames would be exactly 5 s. The one extra frame keeps rounding in the summed times from
  // leaving the stirring just short.
  for (int frame = 0; frame < 61; ++frame) stirring.Stir(1.f / 60);
  EXPECT_TRUE(stirring.IsDone());
}

TEST(FlaskTest, BlueAfterRedTurnsPurpleAndGoldHidesTheRest) {
  constexpr std::array<bool, 4> kRedShown{true, false, false, false};
  constexpr std::array<bool, 4> kPurpleShown{false, false, false, true};
  using enum FlaskColor;
  // The list of pours already ends with the colour now being poured, while the flags tell what was
  // shown before it.
  EXPECT_EQ(PourInto({0}, {}, Red), (FlaskChange{.show = Red}));
  EXPECT_EQ(PourInto({0, 1}, kRedShown, Blue), (FlaskChange{.show = Purple, .keepOnly = Blue}));
  // Once purple shows, another red pour yields an empty change.
  EXPECT_EQ(PourInto({0, 1, 0}, kPurpleShown, Red), FlaskChange{});
  EXPECT_EQ(PourInto({0, 1, 2}, kPurpleShown, Gold), (FlaskChange{.show = Gold, .keepOnly = Gold}));
  EXPECT_EQ(PourInto({2, 2}, {false, false, true, false}, Gold), (FlaskChange{.show = Gold, .keepOnly = Gold}));
}

}  // namespace
}  // namespace game
