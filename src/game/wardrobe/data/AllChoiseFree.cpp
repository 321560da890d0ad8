/*
 * Sets prices to zero in place, in the catalogue and then in the shops, by running one template
 * over the price array of each record. Bought marks are not touched here, so an item becomes free
 * without counting as owned.
 */
#include "game/wardrobe/data/AllChoiseFree.h"

#include <algorithm>

#include "game/story/controller/MyInk.h"
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "game/wardrobe/shops/ShopFaceEyes.h"

namespace game {
namespace {

// The member pointer lets one function serve record types that name their price array differently.
// Filling keeps the array's length, so its positions still match the parallel arrays.
template <class Record>
void MakeFree(std::vector<Record>& records, Numbers Record::* prices) {
  for (Record& record : records) std::ranges::fill(record.*prices, 0);
}

}  // namespace

void AllChoiseFree::ChoiseFree() {
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  NumLVL& catalogue = inventory.Catalogue();
  // With eye colours in the catalogue, the faces' prices sit one level deeper and the plain faces
  // are left alone. The shop of such faces may be absent.
  if (catalogue.allEyesPlayer.empty()) {
    MakeFree(catalogue.allFaces, &AllFace::PriceFace);
  } else {
    for (AllEyesPlayer& faces : catalogue.allEyesPlayer)
      MakeFree(faces.AllForEyesPlayer, &FaceWithEyes::CenaEyesPlayer);
    if (inventory.shopFaceEyes) inventory.shopFaceEyes->MakeFree();
  }
  MakeFree(catalogue.allHair, &AllHair::priceHair);
  MakeFree(catalogue.allDress, &AllDress::priceDress);
  MakeFree(catalogue.allUkrasheniya, &AllUkrasheniya::priceUkrasheniya);
  MakeFree(catalogue.allAccessories, &AllAccessoriesInGame::priceAccessories);

  MagazinDress& shops = inventory.Shops();
  MakeFree(shops.ShopVneshnostPlayer, &PokupkaVneshnostPlayer::CenaVneshnostPlayer);
  MakeFree(shops.ShopHair, &NumHair::priceHair);
  MakeFree(shops.ShopDress, &NumNaryad::priceNaryad);
  MakeFree(shops.ShopUkrasheniya, &NumUkrasheniya::priceUkrasheniya);
  MakeFree(shops.ShopAccessories, &BuyAccessories::PriceAccessories);
  MakeFree(shops.ShopRoom, &NumRoom::numRoomBuy);
  MakeFree(shops.ShopVneshnostNPC, &PokupkaVneshnostNPC::CenaVneshnostNPC);
}

}  // namespace game
