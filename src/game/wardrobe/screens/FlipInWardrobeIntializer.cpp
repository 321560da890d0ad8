/*
 * Turns an arrow press into a move through one outfit list, then refreshes preview, caption and
 * price from the new position.
 */
#include "game/wardrobe/screens/FlipInWardrobeIntializer.h"

#include "game/story/controller/MyInk.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {

void FlipInWardrobeIntializer::Flip(int whatShop, bool right) {
  FlipInWardrobe(kOutfitTypes.at(whatShop - InventoryScrypt::FLIP_FACE), right);
}

engine::Routine FlipInWardrobeIntializer::FlipInWardrobe(OutfitType kind, bool right) {
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  co_await inventory.BeginFlip(kind, right);

  // Read after the await, so the step counts the entries as they stand once BeginFlip is done.
  const ItemList items = inventory.Listed(kind);
  int& position = inventory.Position(kind);
  position = StepAround(position, items.Count(), right);
  inventory.Preview(kind, items.Address(position));
  inventory.ShowNameOrWornCaption(kind, items);
  inventory.ShowTabPrice(DressingPanel::Wardrobe, kind);
}

}  // namespace game
