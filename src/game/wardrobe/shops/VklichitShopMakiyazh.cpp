/*
 * Fills the make-up panel by freeing the exit under the jewellery flipper's key, having the
 * wardrobe fetch the jewellery and showing the hero.
 */
#include "game/wardrobe/shops/VklichitShopMakiyazh.h"

#include "engine/Engine.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/data/AddAllInWardrobeConstructor.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {

REGISTER_COMPONENT(VklichitShopMakiyazh);

void VklichitShopMakiyazh::Fill() {
  inventoryScrypt->ExitGuard(InventoryScrypt::FLIP_JEWELRY) = false;
  inkScript->AddAllInWardrobeConstructor->GetJewelry();
  inkScript->ShowHeroForDressing();
}

}  // namespace game
