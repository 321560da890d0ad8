/*
 * Goes from the shop's offers to the catalogue by key, because purchases are looked up by
 * catalogue position. Marks are only added, never taken back.
 */
#include "game/wardrobe/data/LoadDataOutfitsToStoriesConstuctor.h"

#include "game/progress/ProgressService.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {

void LoadDataOutfitsToStoriesConstuctor::LoadAll() {
  const bool hasAccessories = !_myInk.inventoryScrypt->Shops().ShopAccessories.empty();
  for (const OutfitType kind : kOutfitTypes) {
    if (kind != OutfitType::ACCESSORY || hasAccessories) Load(kind);
  }
}

void LoadDataOutfitsToStoriesConstuctor::Load(OutfitType kind) {
  const ItemList offers = _myInk.inventoryScrypt->Offered(kind);
  const ItemList catalogue = _myInk.inventoryScrypt->Catalogued(kind);
  const Wardrobe& purchased = _progressService->Purchased(_myInk.LVL, _myInk.SwitchGarderob);
  for (int position = 0; position < offers.Count(); ++position) {
    // A key may occur more than once: for an offer found at 2 and 5, a purchase of either marks
    // it.
    for (const int item : catalogue.FindAll(offers.Key(position))) {
      if (purchased.Has(kind, item)) offers.MarkOwned(position);
    }
  }
}

}  // namespace game
