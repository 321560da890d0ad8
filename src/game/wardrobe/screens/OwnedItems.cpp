#include "game/wardrobe/screens/OwnedItems.h"

#include <set>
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
  int group = 0;
  int lastStyle = 0;
  bool hasMetOwnNumber = false;
  for (int position = 0; position < std::ssize(hair.ids); ++position) {
    const HairCode& code = catalogue.at(hair.ids[position]);
    if (position == hair.firstGranted) ++lastStyle;

    // A style whose number is the group's own stays in that group, except for the first such granted one.
    const bool isGranted = position >= hair.firstGranted;
    const bool mayStartGroup = code.group != group || (isGranted && !std::exchange(hasMetOwnNumber, true));
    if (mayStartGroup && code.group != lastStyle) {
      ++group;
      lastStyle = code.group;
    }
    codes.push_back({.group = group, .position = position, .color = code.color});
  }
  return codes;
}

int CountGroups(const HairCodes& codes) {
  std::set<int> groups;
  for (const HairCode& code : codes) groups.insert(code.group);
  return static_cast<int>(groups.size());
}

}  // namespace game
