#include "game/extras/glossary/GlosariRules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(GlosariRules, ListsSkipTheirPlaceholder) {
  EXPECT_EQ(UnlockedCards("0-1-3"), (std::vector<int>{0, 2}));
  EXPECT_EQ(UnlockedCards("0"), std::vector<int>{});
  // A number that names no card is left out, and said so.
  EXPECT_EQ(UnlockedCards("0-x-0-2"), std::vector<int>{1});
}

TEST(GlosariRules, ArrowsStopAtTheEnds) {
  const CarouselSnaps three = SnapsFor(3);
  EXPECT_EQ(three.positions, (std::vector<float>{0, 0.5f, 1}));
  EXPECT_FLOAT_EQ(ArrowStep(0.5f, three.distance, true), 1);
  EXPECT_FLOAT_EQ(ArrowStep(1, three.distance, true), 1);
  EXPECT_FLOAT_EQ(ArrowStep(0, three.distance, false), 0);
  EXPECT_FLOAT_EQ(ArrowStep(0.5f, three.distance, false), 0);
  EXPECT_EQ(SnappedCard(0.6f, three), 1);
  EXPECT_EQ(SnappedCard(0.75f, three), -1);  // Between two windows, strictly.
}

TEST(GlosariRules, OneCardOrNone) {
  // One card would divide by zero: it rests in the middle, and arrows keep it there.
  const CarouselSnaps one = SnapsFor(1);
  EXPECT_EQ(one.positions, std::vector<float>{0});
  EXPECT_FLOAT_EQ(ArrowStep(0, one.distance, true), 0);
  EXPECT_EQ(SnappedCard(0, one), 0);
  EXPECT_EQ(SnappedCard(0.3f, SnapsFor(0)), -1);
}

}  // namespace
}  // namespace game
