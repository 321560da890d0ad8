/*
 * Checks how owned items are worked out from purchased, granted and available wardrobes, and how
 * owned hair is renumbered by style.
 */
#include "game/wardrobe/screens/OwnedItems.h"

#include <gtest/gtest.h>

namespace game {
namespace {

Wardrobe Holding(OutfitType kind, const Numbers& ids) {
  Wardrobe wardrobe;
  for (const int id : ids) wardrobe.Add(kind, id);
  return wardrobe;
}

const Numbers kPrices = {0, 10, 10, 10, 0};

TEST(OwnedItems, ListsWhatIsMetAndPaidForThenWhatIsGranted) {
  constexpr auto kKind = OutfitType::CLOTHES;
  const Wardrobe purchased = Holding(kKind, {1, 3});
  const Wardrobe granted = Holding(kKind, {0, 2, 99});
  const Wardrobe available = Holding(kKind, {0, 1, 2, 77});

  const OwnedItems owned = ListOwnedItems(kKind, kPrices, {purchased, granted, available});
  // Item 3 is bought and 4 is free, but neither is available; 77 and 99 lie past the price list.
  // Item 0 appears twice, as free and as granted, and the granted part starts at position 2.
  EXPECT_EQ(owned.ids, (Numbers{0, 1, 0, 2}));
  EXPECT_EQ(owned.firstGranted, 2);
}

TEST(OwnedItems, ListsEachFaceOnceInCatalogueOrder) {
  constexpr auto kKind = OutfitType::FACE;
  const Wardrobe purchased = Holding(kKind, {3});
  const Wardrobe granted = Holding(kKind, {0, 1});
  const Wardrobe available = Holding(kKind, {0, 2, 3});
  EXPECT_EQ(ListOwnedFaces(kPrices, {purchased, granted, available}), (Numbers{0, 1, 3}));
}

TEST(OwnedItems, GroupsHairByStyle) {
  // In the second case 2-3-0, 2-4-1 and 3-5-1 become 0-0-0, 0-1-1 and 1-2-1: styles are numbered
  // anew, the middle number is the place in the list and the last is kept.
  const HairCodes catalogue = HairCode::ParseAll({"0-0-0", "0-1-1", "1-2-0", "2-3-0", "2-4-1", "3-5-1"});
  const struct {
    OwnedItems hair;
    Texts codes;
    int styles;
  } cases[] = {
      {{{0, 1, 3, 4}, 4}, {"0-0-0", "0-1-1", "1-2-0", "1-3-1"}, 2},
      {{{3, 4, 5}, 3}, {"0-0-0", "0-1-1", "1-2-1"}, 2},
      {{{0, 2}, 1}, {"0-0-0", "1-1-0"}, 2},
      {{{0, 3, 4}, 1}, {"0-0-0", "1-1-0", "1-2-1"}, 2},
      {{{}, 0}, {}, 0},
  };
  for (const auto& [hair, codes, styles] : cases) {
    const HairCodes grouped = GroupOwnedHair(hair, catalogue);
    EXPECT_EQ(grouped, HairCode::ParseAll(codes));
    EXPECT_EQ(CountGroups(grouped), styles);
  }
}

}  // namespace
}  // namespace game
