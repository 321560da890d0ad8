/*
 * Fills the shop of a character's looks, beginning with the first. ReadShopNumber must have stored
 * the shop number in proverka before Fill looks the shop up. Name and price appear at once, while
 * the story's own figures are hidden only when the picture of the look has arrived.
 */
#include "game/wardrobe/shops/VkluchitShopViborNPC.h"

#include "engine/Engine.h"
#include "game/progress/ProgressService.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {

REGISTER_COMPONENT(VkluchitShopViborNPC);

void VkluchitShopViborNPC::ReadShopNumber() {
  inventoryScrypt->proverka = inkScript->Vars().Int(InkVar::kNpcLookShopNumber);
}

void VkluchitShopViborNPC::Fill() {
  InventoryScrypt& inventory = *inventoryScrypt;
  PokupkaVneshnostNPC& shop = inventory.Shops().ShopVneshnostNPC.at(inventory.proverka);
  NPCStores& stores = _progressService->GetStoryDataInfo(inkScript->LVL).Data->NPCStores;
  // Must precede the price shown below, and changes the shop itself, so FlipNPC sees it too. With
  // prices {30, 50} and position 1 owned, the list becomes {30, 0}.
  WaivePrices(shop.CenaVneshnostNPC, stores.GetNPCStore(inventory.proverka).NPCs);
  inventory.numVneshnostNPC = 0;

  ShowTitle(TextOf({shop.PodpisPokupkiNPCEnglish, shop.PodpisPokupkiNPCRussian, "ShopLookTitle"}));
  ShowButtonCaption(TextOf({shop.NazvanieKnopkiMagazinaNPCEng, shop.NazvanieKnopkiMagazinaNPCRU, kSelectKey}));
  SetCaption(inventory.txtWhatVneshnostNPC, shop.Name(0, Language()));
  inventory.Controls(InventoryScrypt::SHOP_NPC).buttons.Show(shop.CenaVneshnostNPC.at(0));
  Arm(InventoryScrypt::SHOP_NPC, std::ssize(shop.nameVneshnostRu));
  ShowAlone(shop.SpriteVneshnost.at(0));
}

engine::Task<> VkluchitShopViborNPC::ShowAlone(std::string address) {
  if (!co_await inventoryScrypt->Layer(FigureLayer::ShopNpc).Show(std::move(address))) co_return;
  inkScript->perviZapuskVneshnostNPSShop = true;
  inkScript->ShowHeroForDressing();  // For the figures' picture; she herself makes way.
  // These two come after ShowHeroForDressing so that they have the last word on who is visible.
  inkScript->GoPlayer->SetActive(false);
  inkScript->GoNPC->SetActive(false);
}

}  // namespace game
