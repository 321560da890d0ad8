/*
 * Fills the gift panel for the shop number that the script holds, beginning with the first gift.
 * ReadShopNumber stores that number in proverka, which Fill and later the gift flipper use to find
 * the shop, so it has to run first.
 */
#include "game/wardrobe/shops/VklichitShopPredmety.h"

#include "engine/Engine.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {

REGISTER_COMPONENT(VklichitShopPredmety);

void VklichitShopPredmety::ReadShopNumber() {
  inventoryScrypt->proverka = inkScript->Vars().Int(InkVar::kItemShopNumber);
}

void VklichitShopPredmety::Fill() {
  InventoryScrypt& inventory = *inventoryScrypt;
  const NumPredmety& gifts = inventory.Shops().ShopPredmeti.at(inventory.proverka);
  inventory.numPredmet = 0;

  SetCaption(inventory.txtWhatOpisaniePredmet,
             TextOf({gifts.OpisaniePredmetaEng, gifts.OpisaniePredmeta, "ShopGiftTitle"}));
  SetCaption(inventory.txtOnBtnGotovotPredmet, TextOf({gifts.TextNaKnopkuEng, gifts.TextNaKnopku, "ShopGiftButton"}));
  SetCaption(inventory.txtWhatPredmet, gifts.Name(0, Language()));
  Arm(InventoryScrypt::SHOP_ITEM, std::ssize(gifts.namePredmetRu));
  ShowOverLocation(gifts.spisokPredmetovFile.at(0));
}

engine::Task<> VklichitShopPredmety::ShowOverLocation(std::string address) {
  // When the picture does not arrive, the figures stay visible and the view stays as it was.
  if (!co_await inventoryScrypt->Predmety_Choose(std::move(address))) co_return;
  inkScript->GOrawImage->SetActive(false);
  inkScript->SetBlurredView(true);
}

}  // namespace game
