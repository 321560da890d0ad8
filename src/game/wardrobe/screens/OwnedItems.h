#pragma once

#include "game/progress/HeroOutfits.h"
#include "game/wardrobe/data/HairCode.h"

/// What the wardrobe scene lists. Items are named by their positions in the story's catalogue.
namespace game {

/// The player's records of one wardrobe.
struct Holdings {
  const Wardrobe& purchased;
  const Wardrobe& granted;    ///< Prizes, for every save slot.
  const Wardrobe& available;  ///< Met in this playthrough.
};

struct OwnedItems {
  Numbers ids;
  int firstGranted = 0;  ///< Where the granted ones begin.
};

/// The available items that are free or bought, then all granted ones. An item that is both is listed twice.
OwnedItems ListOwnedItems(OutfitType kind, const Numbers& prices, const Holdings& holdings);
/// The same rule for faces, which come once each and in the catalogue's order.
Numbers ListOwnedFaces(const Numbers& prices, const Holdings& holdings);

/// Gives each owned hairstyle a code with its position in that list, and numbers the groups anew, from 0 and
/// without gaps. The granted ones have groups of their own.
HairCodes GroupOwnedHair(const OwnedItems& hair, const HairCodes& catalogue);
/// Of such codes.
int CountGroups(const HairCodes& codes);

}  // namespace game
