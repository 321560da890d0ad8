/*
 * Fills the room shop and offers its first room. Fill stores the script's shop number in
 * proverkaRoom, by which OfferRoom and the flipper find the same shop afterwards. The panel itself
 * slides in only after the wait for darkness.
 */
#include "game/wardrobe/shops/VklichitShopRoom.h"

#include "engine/Engine.h"
#include "game/progress/ProgressService.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "game/wardrobe/shops/flips/FlipRoom.h"

namespace game {

REGISTER_COMPONENT(VklichitShopRoom);

void VklichitShopRoom::Fill() {
  InventoryScrypt& inventory = *inventoryScrypt;
  inventory.proverkaRoom = inkScript->Vars().Int(InkVar::kRoomShopNumber);
  // Taken by reference because WaivePrices writes into the inventory's own price list, which
  // OfferRoom reads now and after each flip.
  NumRoom& shop = inventory.Shops().ShopRoom.at(inventory.proverkaRoom);
  BackgroundStores& stores = _progressService->GetStoryDataInfo(inkScript->LVL).Data->BackgroundStores;
  WaivePrices(shop.numRoomBuy, stores.GetBackgroundStore(inventory.proverkaRoom).Backgrounds);

  SetCaption(inventory.NazvaniePlashkiRoom, TextOf({shop.NamePlashkaEng, shop.NamePlashka, "ShopRoomTitle"}));
  Arm(InventoryScrypt::SHOP_ROOM, std::ssize(shop.nameRoomRu));
  SendSpeakerOut();
  OfferRoom(*inkScript, 0);
}

// A figure would hide the room. Whoever speaks next enters anew.
void VklichitShopRoom::SendSpeakerOut() {
  inkScript->GOrawImage->SetActive(false);
  inkScript->Inknm = kNarratorSpeaker;
  inkScript->spriteNameNpc.clear();
}

void VklichitShopRoom::SlideIn() { ActivePanelRoom(); }

// The room is seen first.
engine::Routine VklichitShopRoom::ActivePanelRoom() {
  co_await inkScript->WaitUntilDark();
  ShopPanel::SlideIn();
}

}  // namespace game
