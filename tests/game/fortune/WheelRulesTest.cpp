/*
 * Checks the fortune wheel's rules and the parsing of its text replies. The rule tests cover the
 * price of a spin, the spin numbers at which a prize is guaranteed, and the end of the wheel's
 * day. The reply tests pass hand-written strings to the parsers and expect malformed ones to
 * throw. Prize keys are finally expanded into single outfit items.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/fortune/WheelReplies.h"

namespace game::wheel {
namespace {

TEST(WheelRules, PriceClimbsWithTheDaysSpins) {
  // The counts bracket each step: the fourth spin count still costs 10, the fifth 15. A negative
  // count costs as much as 25.
  const std::pair<int, int> kCases[] = {{0, 0},   {1, 0},   {2, 10},  {4, 10},  {5, 15},  {9, 15},   {10, 30},
                                        {14, 30}, {15, 60}, {19, 60}, {20, 80}, {24, 80}, {25, 100}, {-1, 100}};
  for (const auto& [spins, price] : kCases) EXPECT_EQ(SpinPrice(spins), price) << spins;
}

TEST(WheelRules, AWinMovesTheGuarantees) {
  constexpr int kStep = 70;
  struct Case {
    bool hasPrizesLeft, wasGuaranteed;
    std::pair<int, int> before, after;
  };
  // A guarantee of -1 means there is none. In the first row the later of 150 and 80 passes to the
  // other standing, and the winner's own moves 70 beyond it, to 220.
  const Case kCases[] = {
      {true, false, {150, 80}, {220, 150}}, {true, false, {80, 150}, {220, 150}}, {true, true, {80, -1}, {150, -1}},
      {true, false, {80, -1}, {80, -1}},    {false, false, {80, 150}, {-1, 250}}, {false, true, {80, 150}, {-1, 150}},
      {false, false, {80, -1}, {-1, -1}},
  };
  for (const Case& row : kCases) {
    // In the list of prizes 0 is unwon and 1 is won, so {1, 1} is an exhausted standing.
    Standing own{row.before.first, {1, row.hasPrizesLeft ? 0 : 1}};
    Standing other{row.before.second, {0}};
    MoveGuarantees(own, other, row.wasGuaranteed, kStep);
    EXPECT_EQ(std::pair(own.garantSpinNumber, other.garantSpinNumber), row.after) << &row - kCases;
  }
}

TEST(WheelRules, TheDayEndsAtFour) {
  // Four o'clock itself already belongs to the next day. Dates are month first, so "31-12" is
  // refused.
  EXPECT_EQ(EndOfDay(ParseDateTime("12-20-2026 03:59:00")), ParseDateTime("12-20-2026 04:00:00"));
  EXPECT_EQ(EndOfDay(ParseDateTime("12-20-2026 04:00:00")), ParseDateTime("12-21-2026 04:00:00"));
  EXPECT_EQ(EndOfDay(ParseDateTime("12-31-2026T22:15:30\n")), ParseDateTime("01-01-2027 04:00:00"));
  EXPECT_THROW(ParseDateTime("31-12-2026 10:00:00"), std::invalid_argument);
  EXPECT_THROW(ParseDateTime("10:00:00"), std::invalid_argument);
}

TEST(WheelReplies, ReadsWhatFitsAndRefusesTheRest) {
  // "+" parts the two wheels, "-" ends a prize and ":" parts its fields.
  const OpenReply opening = ParseOpenReply("a:b:c:ru:en:m:x-d:e:f:ru2:en2:0:0-+g:h:i:ru3:en3:0:y:-@0-1-0-0@7@1:4");
  ASSERT_EQ(opening.prizes[0].size(), 2u);
  EXPECT_EQ(opening.prizes[0][1].thingsNameEng, "en2");
  EXPECT_EQ(opening.prizes[1].at(0).keys.accessoriesValue, "y");
  EXPECT_EQ(opening.day.spinsTaken, 4);

  const CountersReply counters = ParseCounters("12;70;-1;3+0:1:0;1:1+true");
  EXPECT_EQ(counters.standings[0].Unwon(), (std::vector{0, 2}));
  EXPECT_TRUE(counters.standings[1].IsExhausted() && counters.isNewDay);

  EXPECT_FALSE(ParseSpin("True@5 false5"));
  EXPECT_ANY_THROW(ParseSpin("True"));
  EXPECT_ANY_THROW(ParseCounters("12;70;150;3++true"));
  EXPECT_ANY_THROW(ParseOpenReply("a:b:c@0-1@7@1:4"));
}

std::string ItemsOf(const PrizeKeys& keys) {
  std::string text;
  for (const auto& [item, origin] : ParsePrizeItems(keys)) {
    text += fmt::format("{}/{}/{}/{} ", item.OutfitType, item.StoryId, item.WardrobeId, item.OutfitId);
  }
  return text;
}

TEST(PrizeItems, FurtherItemsFollowTheEntryOfTheirKind) {
  // "2;4;7" adds outfits 4 and 7 to the entry of kind 2, taking over its 24 and 1. "6;9" finds no
  // entry of kind 6 and adds nothing.
  EXPECT_EQ(ItemsOf({"2;24;1;3.1;13;0;5", "2;4;7.6;9", "0", "0"}), "2/24/1/3 2/24/1/4 2/24/1/7 1/13/0/5 ");
  EXPECT_EQ(ItemsOf({"0", "unread;", "4;12;0;3.5", "5;12;0;1"}), "4/12/0/3 4/12/0/5 5/12/0/1 ");
  EXPECT_EQ(ItemsOf({"1;24;0;2", "", "0", "0"}), "1/24/0/2 ");
}

}  // namespace
}  // namespace game::wheel
