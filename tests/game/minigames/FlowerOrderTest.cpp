/*
 * Plays sets of five picks through FlowerOrder and checks the digit string, the hint after each
 * pick, the number of matches and the verdict. A table drives the first test, with a fresh
 * FlowerOrder for each case. The other tests cover a repeated pick and an authored order that
 * differs from the default or is too short.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/minigames/games/flowers/FlowerOrder.h"

namespace game {
namespace {

using Flower = FlowerOrder::Flower;
// Wins while trueOtvet keeps its default. Picked in this sequence the flowers build "12345", so a
// flower's digit is its index here plus one.
constexpr Flower kRightOrder[] = {Flower::Romashka, Flower::Shalfey, Flower::Rose, Flower::Narcis, Flower::Mint};

struct Picks {
  const char* name;
  std::vector<Flower> flowers;
  std::string otvet;
  std::vector<bool> inPlace;  ///< After each pick: whether the hint stays away.
  int matches;
  std::string_view answer;
};

TEST(FlowerOrderTest, TheRightOrderWinsAndAnySwapLoses) {
  const Picks cases[] = {
      {"in order", {std::begin(kRightOrder), std::end(kRightOrder)}, "12345", {1, 1, 1, 1, 1}, 5, FlowerOrder::kWon},
      {"first two swapped",
       {Flower::Shalfey, Flower::Romashka, Flower::Rose, Flower::Narcis, Flower::Mint},
       "21345",
       {0, 0, 1, 1, 1},
       3,
       FlowerOrder::kLost},
      {"last two swapped",
       {Flower::Romashka, Flower::Shalfey, Flower::Rose, Flower::Mint, Flower::Narcis},
       "12354",
       {1, 1, 1, 0, 0},
       3,
       FlowerOrder::kLost},
      {"all backwards",
       {Flower::Mint, Flower::Narcis, Flower::Rose, Flower::Shalfey, Flower::Romashka},
       "54321",
       {0, 0, 1, 0, 0},
       1,
       FlowerOrder::kLost},
  };
  // Completion is checked before each pick and after the last, so it has to turn true exactly at
  // the fifth. In "21345" the hint objects to the first two picks and three still match, yet
  // anything below five loses.
  for (const Picks& each : cases) {
    FlowerOrder order;
    std::vector<bool> inPlace;
    for (const Flower flower : each.flowers) {
      EXPECT_FALSE(order.IsComplete()) << each.name;
      EXPECT_TRUE(order.Pick(flower)) << each.name;
      inPlace.push_back(order.LastPickInPlace());
    }
    EXPECT_TRUE(order.IsComplete()) << each.name;
    EXPECT_EQ(order.otvet, each.otvet) << each.name;
    EXPECT_EQ(inPlace, each.inPlace) << each.name;
    EXPECT_EQ(order.Matches(), each.matches) << each.name;
    EXPECT_EQ(order.Answer(), each.answer) << each.name;
  }
}

TEST(FlowerOrderTest, AFlowerPickedTwiceCountsOnce) {
  FlowerOrder order;
  EXPECT_TRUE(order.Pick(Flower::Romashka));
  // The refused pick leaves the string and both counters as the first pick set them, and
  // LastPickInPlace still answers for the accepted one.
  EXPECT_FALSE(order.Pick(Flower::Romashka));
  EXPECT_EQ(order.otvet, "1");
  EXPECT_EQ(order.colvoOtvetov, 1);
  EXPECT_EQ(order.a, 1);
  EXPECT_TRUE(order.IsPicked(Flower::Romashka));
  EXPECT_FALSE(order.IsPicked(Flower::Mint));
  EXPECT_TRUE(order.LastPickInPlace());
}

TEST(FlowerOrderTest, TheAnswerIsHeldAgainstTheAuthoredOrderAndAShortOneIsRefused) {
  FlowerOrder order{.trueOtvet = "54321"};
  for (const Flower flower : {Flower::Mint, Flower::Narcis, Flower::Rose, Flower::Shalfey, Flower::Romashka}) {
    order.Pick(flower);
  }
  EXPECT_EQ(order.Answer(), FlowerOrder::kWon);
  // The hint goes by the places' own numbers, whatever the authored order.
  EXPECT_FALSE(order.LastPickInPlace());

  // Five picks meet an authored order of three digits: Matches throws instead of judging by the
  // digits that are there.
  FlowerOrder shortOne{.trueOtvet = "123"};
  for (const Flower flower : kRightOrder) shortOne.Pick(flower);
  EXPECT_THROW(shortOne.Matches(), std::out_of_range);
}

}  // namespace
}  // namespace game
