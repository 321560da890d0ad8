/*
 * Checks the rules behind story 23's map, its item lists and the order in which item pictures join
 * a page. The map and item tests pass script values straight to functions. The EntryArrivals tests
 * follow a protocol: Begin takes the expected indices and returns a ticket, each Arrive with that
 * ticket returns the entries now ready to show, and End closes the page.
 */
#include <gmock/gmock.h>

#include "game/extras/panels/Story23Rules.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(Story23RulesTest, MapSectionsHideShowGreyOrColourAndTheEnlargedViewKeepsItsPictureForOtherValues) {
  // An enlarged look of nullopt means the picture is left as it is. The two views differ for "0",
  // which hides the section on the map only, and for unknown values, which turn it grey there.
  const struct {
    const char* value;
    MapSectionLook onMap;
    std::optional<MapSectionLook> enlarged;
  } cases[] = {
      {"0", MapSectionLook::Hidden, std::nullopt},       {"1", MapSectionLook::Colour, MapSectionLook::Colour},
      {"2", MapSectionLook::Grey, MapSectionLook::Grey}, {"3", MapSectionLook::Grey, std::nullopt},
      {"", MapSectionLook::Grey, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LookOnMap(c.value), c.onMap) << c.value;
    EXPECT_EQ(LookEnlarged(c.value), c.enlarged) << c.value;
  }
}

TEST(Story23RulesTest, ItemNamesFollowTheStoryNumberAndSpecialPicturesHaveASmallItem) {
  const ItemNames ordinary = ItemNames::Ordinary(23);
  EXPECT_EQ(ordinary.item, "Story23Item");
  EXPECT_EQ(ordinary.description, "Story23ItemDescription");
  EXPECT_EQ(ordinary.sprite, "Story23ItemSprite");
  const ItemNames special = ItemNames::Special(23);
  EXPECT_EQ(special.item, "Story23ItemSpecial");
  EXPECT_EQ(special.description, "Story23ItemDescriptionSpecial");
  EXPECT_EQ(special.sprite, "Story23itemSpriteSpecial");
}

TEST(Story23RulesTest, EveryValueButZeroIsHeldAndSpecialItemsStopAtTheLastSlot) {
  EXPECT_THAT(HeldItems({"1", "0", "yes"}), ElementsAre(0, 2));
  EXPECT_THAT(HeldItems({"0", "0"}), IsEmpty());
  EXPECT_THAT(HeldItems({}), IsEmpty());
  // The limit applies to slot indices, not to the number held: slots 3 and 4 are dropped although
  // just two items were found before them.
  EXPECT_THAT(HeldItems({"1", "1", "0", "1", "1"}, 3), ElementsAre(0, 1));
  EXPECT_THAT(HeldItems({"1"}, 3), ElementsAre(0));
}

TEST(Story23RulesTest, EntriesJoinInIndexOrderWhateverOrderTheirPicturesArriveIn) {
  EntryArrivals<char> arrivals;
  const int ticket = arrivals.Begin({0, 2, 5});
  // Entry 5 waits for 0 and 2. When 0 arrives last, it releases the whole run at once.
  EXPECT_THAT(arrivals.Arrive(ticket, 5, 'f'), IsEmpty());
  EXPECT_THAT(arrivals.Arrive(ticket, 2, 'c'), IsEmpty());
  EXPECT_FALSE(arrivals.IsComplete());
  EXPECT_THAT(arrivals.Arrive(ticket, 0, 'a'), ElementsAre(Pair(0, 'a'), Pair(2, 'c'), Pair(5, 'f')));
  EXPECT_TRUE(arrivals.IsComplete());
}

TEST(Story23RulesTest, AFailedPictureLeavesOutItsEntryWithoutHoldingUpTheOthers) {
  EntryArrivals<char> arrivals;
  const int ticket = arrivals.Begin({1, 3, 4});
  EXPECT_THAT(arrivals.Arrive(ticket, 3, 'd'), IsEmpty());
  // An empty arrival settles entry 1 as failed, so the waiting 3 is released; 4 then has nothing
  // before it and passes straight through.
  EXPECT_THAT(arrivals.Arrive(ticket, 1, std::nullopt), ElementsAre(Pair(3, 'd')));
  EXPECT_THAT(arrivals.Arrive(ticket, 4, 'e'), ElementsAre(Pair(4, 'e')));
}

TEST(Story23RulesTest, PicturesThatArriveAfterTheirPageHasClosedOrForAnEarlierOpeningAreDropped) {
  EntryArrivals<char> arrivals;
  const int first = arrivals.Begin({0, 1});
  EXPECT_THAT(arrivals.Arrive(first, 0, 'a'), ElementsAre(Pair(0, 'a')));
  arrivals.End();
  EXPECT_THAT(arrivals.Arrive(first, 1, 'b'), IsEmpty());

  // Index 1 is expected in both openings, so the ticket alone tells the late 'x' from the current
  // 'b'.
  const int second = arrivals.Begin({1});
  EXPECT_THAT(arrivals.Arrive(first, 1, 'x'), IsEmpty());
  EXPECT_THAT(arrivals.Arrive(second, 1, 'b'), ElementsAre(Pair(1, 'b')));
}

}  // namespace
}  // namespace game
