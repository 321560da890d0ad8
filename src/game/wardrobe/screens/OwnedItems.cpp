/*
 * Turns the player's holdings into the lists that the wardrobe scene pages through, and regroups
 * owned hair so that styles can be stepped without gaps.
 */
#include "game/wardrobe/screens/OwnedItems.h"

#include <utility>

namespace game {
namespace {

bool IsPaidFor(OutfitType kind, int id, const Numbers& prices, const Holdings& holdings) {
  return holdings.purchased.Has(kind, id) || prices.at(id) == 0;
}

}  // namespace

OwnedItems ListOwnedItems(OutfitType kind, const Numbers& prices, const Holdings& holdings) {
  // A save may name an item that this version of the story does not have.
  const auto isCatalogued = [&](int id) { return id >= 0 && id < std::ssize(prices); };

  OwnedItems owned;
  for (const int id : holdings.available.Indexes(kind)) {
    if (isCatalogued(id) && IsPaidFor(kind, id, prices, holdings)) owned.ids.push_back(id);
  }
  // With items 2 and 5 available and 5 also granted, the list is 2, 5, 5 and this is 2. Without
  // granted items it equals the size of the list.
  owned.firstGranted = static_cast<int>(owned.ids.size());
  for (const int id : holdings.granted.Indexes(kind)) {
    if (isCatalogued(id)) owned.ids.push_back(id);
  }
  return owned;
}

Numbers ListOwnedFaces(const Numbers& prices, const Holdings& holdings) {
  Numbers faces;
  for (int id = 0; id < std::ssize(prices); ++id) {
    const bool isUsable = holdings.available.HasFace(id) && IsPaidFor(OutfitType::FACE, id, prices, holdings);
    if (isUsable || holdings.granted.HasFace(id)) faces.push_back(id);
  }
  return faces;
}

HairCodes GroupOwnedHair(const OwnedItems& hair, const HairCodes& catalogue) {
  HairCodes codes;
  int group = -1;
  std::optional<int> lastStyle;
  for (int position = 0; position < std::ssize(hair.ids); ++position) {
    const HairCode& code = catalogue.at(hair.ids[position]);
    // `exchange` stands first so that it runs for each item. Styles 0, 0, 2 and then a granted 2
    // become groups 0, 0, 1, 2. Just neighbours are compared, so variants of a style must lie
    // together.
    if (std::exchange(lastStyle, code.group) != code.group || position == hair.firstGranted) ++group;
    codes.push_back({.group = group, .position = position, .color = code.color});
  }
  return codes;
}

int CountGroups(const HairCodes& codes) { return codes.empty() ? 0 : HighestGroup(codes) + 1; }

}  // namespace game
