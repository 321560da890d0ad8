/*
 * Checks the rules behind five games of tapping and aiming: fragments, apples, shots at targets,
 * an approaching monster and bubbles. The rule objects keep state between calls, so each test is a
 * sequence whose later lines build on the earlier ones. Random draws use a seeded generator and
 * are repeated many times, to show which results can come up and which can't.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/base/Random.h"
#include "game/minigames/games/apples/AppleVolley.h"
#include "game/minigames/games/bubbles/BubblePace.h"
#include "game/minigames/games/fragments/FragmentBoard.h"
#include "game/minigames/games/monster/MonsterApproach.h"
#include "game/minigames/games/shooting/ShotTally.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(FragmentBoardTest, TwoWrongTapsAndTheTrueOneAreStoredAsTheSlotKeepsThem) {
  FragmentBoard board{.triesLeft = 3};
  // Pick takes the tapped fragment and then the true one. A wrong tap breaks the fragment and
  // costs a try, while a second tap on a broken one is ignored and free.
  EXPECT_EQ(board.Pick(1, 4), FragmentBoard::Tap::Broken);
  EXPECT_EQ(board.Pick(1, 4), FragmentBoard::Tap::Ignored);
  EXPECT_EQ(board.Pick(2, 4), FragmentBoard::Tap::Broken);
  // The stored form is the found fragment, or 0, then the tries left, then five broken flags. Two
  // wrong taps out of three tries leave 1.
  EXPECT_EQ(board.Format(), "0-1-1+1+0+0+0");
  EXPECT_EQ(board.Pick(4, 4), FragmentBoard::Tap::Found);
  // Finding the fragment uses a try too, so the middle number falls from 1 to 0.
  EXPECT_EQ(board.Format(), "4-0-1+1+0+0+0");
  EXPECT_TRUE(board.IsOver());
  EXPECT_EQ(board.Pick(3, 4), FragmentBoard::Tap::Ignored);
}

TEST(FragmentBoardTest, StoredBoardsReadBackAndDamagedOnesAreRefused) {
  // "-1" stands for no stored board and gives an empty result, unlike the damaged texts below,
  // which throw.
  EXPECT_FALSE(FragmentBoard::Parse("-1"));
  const std::optional<FragmentBoard> board = FragmentBoard::Parse("0-2-1+0+0+0+0");
  ASSERT_TRUE(board);
  EXPECT_EQ(board->triesLeft, 2);
  // Fragments are numbered from 1, so fragment 1 is the first flag.
  EXPECT_TRUE(board->IsBroken(1));
  EXPECT_FALSE(board->IsOver());
  EXPECT_EQ(board->Format(), "0-2-1+0+0+0+0");
  // A board stored with no try left ends the game at once instead of going on to a try "-1".
  EXPECT_TRUE(FragmentBoard::Parse("0-0-1+0+0+0+0")->IsOver());
  // In turn: nothing at all, no flags, a negative try count, too few flags, a letter for a number,
  // and a fragment beyond the board.
  for (const char* damaged : {"", "0-2", "0--1-1+0+0+0+0", "0-2-1+0+0", "x-2-1+0+0+0+0", "7-0-0+0+0+0+0"}) {
    EXPECT_THROW(FragmentBoard::Parse(damaged), std::invalid_argument) << damaged;
  }
}

TEST(FragmentBoardTest, TheTrueFragmentIsDrawnAmongTheFirstFourThatAreStillWhole) {
  engine::Random random(7);
  const FragmentBoard fresh;
  std::set<int> drawn;
  for (int draw = 0; draw < 200; ++draw) drawn.insert(fresh.DrawTrue(random));
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4}));

  const FragmentBoard tried{.triesLeft = 1, .broken = {1, 0, 1, 1, 0}};
  // Fragments 1, 3 and 4 are broken. Fragment 5 is whole but outside the first four, so 2 is the
  // only one left to draw.
  for (int draw = 0; draw < 50; ++draw) EXPECT_EQ(tried.DrawTrue(random), 2);
  // With the first four all broken the draw gives 0, which names no fragment.
  EXPECT_EQ((FragmentBoard{.broken = {1, 1, 1, 1, 0}}).DrawTrue(random), 0);

  // The script's fragment stands while it is whole; one broken since the save, or none at all, is drawn anew.
  for (const int whole : {2, 5}) EXPECT_EQ(tried.TrueFragment(whole, random), whole);
  // 0 and 6 name no fragment, and 1 and 3 are broken, so each is replaced by the only candidate,
  // 2.
  for (const int stale : {0, 1, 3, 6}) EXPECT_EQ(tried.TrueFragment(stale, random), 2) << stale;
}

TEST(AppleVolleyTest, AnAppleCountsOnceAndTheLastArrowEndsTheGame) {
  AppleVolley volley{.retryCount = 4};
  // A miss spends an arrow as well, and so does a second shot at a fallen apple. That makes the
  // shot at apple 0 the fourth and last.
  EXPECT_EQ(volley.Fire(std::nullopt).hit, std::nullopt);
  EXPECT_EQ(volley.Fire(2).hit, 2);
  EXPECT_EQ(volley.Fire(2).hit, std::nullopt);
  const AppleVolley::Shot last = volley.Fire(0);
  EXPECT_EQ(last.hit, 0);
  EXPECT_TRUE(last.isLast);
  EXPECT_EQ(volley.countHitApple, 2);
  EXPECT_THAT(volley.hitApple, ElementsAre(1, 0, 1, 0, 0));
  EXPECT_TRUE((AppleVolley{.retryCount = 1}).Fire(3).isLast);
}

TEST(AppleVolleyTest, TheAimTakesOnlyPathsOfApplesStillHanging) {
  engine::Random random(3);
  AppleVolley volley{.hitApple = {1, 1, 0, 1, 1}};
  for (int draw = 0; draw < 50; ++draw) EXPECT_EQ(volley.DrawPath(random), 2);
  volley.hitApple = {1, 1, 1, 1, 1};
  // With no apple left to aim at, the draw still ends and gives some path within range.
  const int any = volley.DrawPath(random);
  EXPECT_GE(any, 0);
  EXPECT_LT(any, AppleVolley::kPaths);
}

TEST(BezierTest, TheCurveRunsFromTheFirstPointToTheLastAndClampsItsParameter) {
  const engine::Vec3 p0{0, 0, 0}, p1{0, 2, 0}, p2{2, 2, 0}, p3{2, 0, 0};
  EXPECT_EQ(Bezier::GetFourPoint(p0, p1, p2, p3, 0), p0);
  EXPECT_EQ(Bezier::GetFourPoint(p0, p1, p2, p3, 1), p3);
  // At 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8, so x is 2 * 3/8 + 2 * 1/8 = 1 and y is 2 *
  // 3/8 + 2 * 3/8 = 1.5.
  EXPECT_EQ(Bezier::GetFourPoint(p0, p1, p2, p3, 0.5f), engine::Vec3(1, 1.5f, 0));
  EXPECT_EQ(Bezier::GetFourPoint(p0, p1, p2, p3, -1), p0);
  EXPECT_EQ(Bezier::GetFourPoint(p0, p1, p2, p3, 3), p3);
}

TEST(ShotTallyTest, AShotOnTheEdgeOfTheSquareMissesAndTheLastGrantedShotEnds) {
  const engine::Vec2 target{1, 1};
  // The last argument is half the side: offsets of 0.4 and 0.3 are within 0.5, while the next two
  // shots lie exactly on an edge.
  EXPECT_TRUE(ShotTally::IsHit({1.4f, 0.7f}, target, 0.5f));
  EXPECT_FALSE(ShotTally::IsHit({1.5f, 1}, target, 0.5f));
  EXPECT_FALSE(ShotTally::IsHit({1, 0.5f}, target, 0.5f));

  ShotTally tally{.kolvoPopitok = 3};
  EXPECT_FALSE(tally.Fire(true));
  EXPECT_FALSE(tally.Fire(false));
  EXPECT_TRUE(tally.Fire(true));
  EXPECT_EQ(tally.valueHits, 2);
  // With no shot granted, the first shot is already the last.
  EXPECT_TRUE((ShotTally{}).Fire(false));
}

TEST(ShotTallyTest, ATargetIsNumberedByTheWordAfterItsFirstUnderscore) {
  // The second argument is the highest valid number. Names whose number is missing, unreadable or
  // outside 1 to that limit give nothing.
  EXPECT_EQ(ShotTally::TargetNumber("Target_1", 3), 1);
  EXPECT_EQ(ShotTally::TargetNumber("Target_12_painted", 12), 12);
  EXPECT_EQ(ShotTally::TargetNumber("Target", 3), std::nullopt);
  EXPECT_EQ(ShotTally::TargetNumber("Target_x", 3), std::nullopt);
  // A number beyond the targets would leave the shot under way for good: such a name counts as none.
  EXPECT_EQ(ShotTally::TargetNumber("Target_4", 3), std::nullopt);
  EXPECT_EQ(ShotTally::TargetNumber("Target_0", 3), std::nullopt);
}

TEST(MonsterApproachTest, TheOutcomeIsDecidedOnceAndALateArrowChangesNothing) {
  MonsterApproach hit;
  // Both calls return whether they decided the outcome. Whichever decides first stands, so the
  // approach ending after a hit reports false.
  EXPECT_TRUE(hit.ArrowLands(true));
  EXPECT_FALSE(hit.ApproachEnds());
  EXPECT_EQ(hit.outcome, MonsterApproach::Outcome::Won);

  MonsterApproach late;
  EXPECT_TRUE(late.ApproachEnds());
  EXPECT_FALSE(late.ArrowLands(true));
  EXPECT_EQ(late.outcome, MonsterApproach::Outcome::Lost);

  MonsterApproach miss;
  // A miss is noted but decides nothing. The game stays open until the approach ends, and that
  // call settles it.
  EXPECT_FALSE(miss.ArrowLands(false));
  EXPECT_TRUE(miss.missed);
  EXPECT_TRUE(miss.ApproachEnds());
}

TEST(BubblePaceTest, StagesFollowTheTapsAndTheDangerSignalComesOnceAtTheFifth) {
  BubblePace pace{._speedNew = {6, 5, 4, 3, 2, 1}, ._speedForSpawn = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}};
  // The first call sets the spawn delay c for stage 0 but gives no rise time, as the stage hasn't
  // changed.
  EXPECT_EQ(pace.Advance(0).riseTime, std::nullopt);
  EXPECT_FLOAT_EQ(pace.c, 0.1f);
  const BubblePace::Step fifth = pace.Advance(5);
  EXPECT_TRUE(fifth.danger);
  // Five taps enter stage 1, so the new rise time is _speedNew[1]. The sixth tap stays in that
  // stage and gives none.
  EXPECT_EQ(fifth.riseTime, 5);
  const BubblePace::Step sixth = pace.Advance(6);
  EXPECT_FALSE(sixth.danger);
  EXPECT_EQ(sixth.riseTime, std::nullopt);
  // The fifteenth tap could signal too, but this pace has already given its one signal.
  EXPECT_FALSE(pace.Advance(15).danger);
  // Stages begin at 5, 10, 20, 25 and 30 taps, with values tested next to several borders, and the
  // last stage has no upper end.
  for (const auto& [taps, stage] : {std::pair{4, 0}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {25, 4}, {30, 5}, {99, 5}}) {
    EXPECT_EQ(BubblePace::StageOf(taps), stage) << taps;
  }
  // Had the fifth tap been missed by the spawn cycle, the fifteenth gives the signal instead.
  BubblePace skipped{._speedForSpawn = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}};
  EXPECT_FALSE(skipped.Advance(12).danger);
  EXPECT_TRUE(skipped.Advance(15).danger);
}

}  // namespace
}  // namespace game
