/*
 * Carries out the script's order to wear an outfit or hair. PutOn looks the address up in the
 * active catalogue, records a known item as worn, has Grant make it the player's, then dresses the
 * figure and answers through script variables.
 */
#include "game/wardrobe/shops/PutOnFromInk.h"

#include <algorithm>

#include "game/progress/ProgressService.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/data/AddAllInWardrobeConstructor.h"
#include "game/wardrobe/data/WardrobeService.h"
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "game/wardrobe/engine/ItemKind.h"

namespace game {

void ScriptedDresser::PutOn(OutfitType kind, std::string_view command, const std::string& address) {
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  const ItemList catalogue = inventory.Catalogued(kind);
  if (const auto found = std::ranges::find(catalogue.addresses, address); found != catalogue.addresses.end()) {
    const int item = static_cast<int>(found - catalogue.addresses.begin());
    inventory.SetWorn(kind, catalogue.Key(item));
    Grant(kind, item);
    _myInk.SaveFilejson();
  }
  // Follows Grant, so the rebuild runs after the new ownership is recorded.
  _myInk.AddAllInWardrobeConstructor->Rebuild(kind);
  inventory.Layer(kind).Wear(address);

  // Turns the command "1-coat" into "0-coat", which marks it as served.
  Vars().Set(command, "0-" + address);
  Vars().Set(KindOf(kind).addressVariable, address);
}

void ScriptedDresser::Grant(OutfitType kind, int item) const {
  const NumLVL& catalogue = _myInk.inventoryScrypt->Catalogue();
  if (kind == OutfitType::CLOTHES) {
    return WardrobeService::ApplyPurchasedClothes(_myInk, *_progressService, item, std::ssize(catalogue.allDress));
  }
  // Hair is granted in each wardrobe of the catalogue under the same item index, both as available
  // and as bought.
  for (int wardrobe = 0; wardrobe < std::ssize(catalogue.allHair); ++wardrobe) {
    _progressService->SetAvailableHair(_myInk.LVL, wardrobe, item);
    _progressService->SetBuyedHair(_myInk.LVL, wardrobe, item);
  }
}

}  // namespace game
