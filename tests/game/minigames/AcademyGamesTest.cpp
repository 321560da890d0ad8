// The rules of story 23's three games, without a scene.
#include <gmock/gmock.h>

#include "game/minigames/games/cards/CardHand.h"
#include "game/minigames/games/itemsearch/ItemSearch.h"
#include "game/minigames/games/location/LocationSearch.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(CardHandTest, OnlyCardsNotSetToZeroAreOfferedInTheOrderOfTheirNumbers) {
  const CardHand hand = CardHand::Deal({"1", "0", "1"});
  EXPECT_THAT(hand.cards, ElementsAre(0, 2));
  EXPECT_EQ(hand.At(1), 2);
  EXPECT_EQ(hand.At(2), std::nullopt);
  EXPECT_EQ(hand.At(-1), std::nullopt);

  // Any other value offers the card; with every card taken there is nothing to lay out.
  EXPECT_THAT(CardHand::Deal({"yes", "0", ""}).cards, ElementsAre(0, 2));
  EXPECT_TRUE(CardHand::Deal({"0", "0"}).IsEmpty());
  EXPECT_TRUE(CardHand::Deal({}).IsEmpty());
}

TEST(ItemSearchTest, TheSearchEndsWhenTheFindsAreInOrNothingIsLeft) {
  struct Case {
    int attempts;
    std::vector<bool> present;
    std::vector<int> takes;
    std::vector<bool> overAfter;
  };
  const Case cases[] = {
      // Two finds allowed among three: the second ends it.
      {2, {true, true, true}, {0, 2}, {false, true}},
      // Two allowed, but only one is left: taking it leaves nothing to look for.
      {2, {false, true, false}, {1}, {true}},
      // No count: only running out of items, or the player, ends it.
      {0, {true, true}, {1, 0}, {false, true}},
      {-1, {true, true, true}, {2}, {false}},
  };
  for (const Case& each : cases) {
    ItemSearch search{.attempts = each.attempts, .present = each.present};
    for (size_t take = 0; take < each.takes.size(); ++take) {
      EXPECT_EQ(search.Take(each.takes[take]), each.overAfter[take]) << each.attempts << " take " << take;
    }
  }
  EXPECT_TRUE((ItemSearch{.attempts = 1}).TakesAtOnce());
  EXPECT_FALSE((ItemSearch{.attempts = 2, .present = {false, false}}).AnyLeft());
  EXPECT_THROW((ItemSearch{.attempts = 2, .present = {true}}).Take(3), std::out_of_range);
}

TEST(LocationFindsTest, ThreeTapsOnTwoValuablesAndOneWorthlessObjectFindTwo) {
  LocationFinds finds(6);
  EXPECT_TRUE(finds.Reveal(1, true));
  EXPECT_FALSE(finds.Reveal(1, true));  // Revealed already: no tap used.
  EXPECT_TRUE(finds.Reveal(4, false));
  EXPECT_FALSE(finds.IsOver(3));
  EXPECT_TRUE(finds.Reveal(5, true));
  EXPECT_TRUE(finds.IsOver(3));
  EXPECT_EQ(finds.value, 2);
  EXPECT_THAT(finds.allobjectsForTap, ElementsAre(0, 1, 0, 0, 1, 1));
  EXPECT_TRUE(LocationFinds(2).IsOver(0));
}

TEST(LocationPanTest, ThePlaceMovesAgainstTheFingerAndNotPastAnEndOnScreen) {
  // Both ends far off screen: a finger going right moves the place left, a unit for 100 pixels.
  LocationPan pan;
  EXPECT_EQ(pan.Step(50, -8, 8, -2, 2), -0.5f);
  EXPECT_EQ(pan.Step(-100, -8, 8, -2, 2), 1.0f);
  EXPECT_EQ(pan.Step(0, -8, 8, -2, 2), std::nullopt);

  // The left end on screen: a finger going left would bring more of nothing into view.
  EXPECT_EQ(pan.Step(-40, -1.5f, 8, -2, 2), std::nullopt);
  EXPECT_EQ(pan.Step(40, -1.5f, 8, -2, 2), -0.4f);

  // The right end on screen: a finger going right stays stopped, even once the end has slipped off again.
  LocationPan right;
  EXPECT_EQ(right.Step(30, -8, 1.9f, -2, 2), std::nullopt);
  EXPECT_EQ(right.Step(30, -8, 2.1f, -2, 2), std::nullopt);
  EXPECT_EQ(right.Step(-30, -8, 1.9f, -2, 2), 0.3f);
}

}  // namespace
}  // namespace game
