/*
 * Fills the panel of a shop that sells one kind of the hero's items. The shared Fill loads the
 * offers, chooses the opening item, sets captions, price and arrows, and puts that item on the
 * hero; each derived shop supplies the kind, the script variable and the captions, and some adjust
 * the opening item, the price label or Fill itself. The shop number and the position are kept in
 * inventoryScrypt, not in the shop. ReadShopNumber must therefore run before Fill, which looks up
 * the captions by that number.
 */
#include "game/wardrobe/shops/HeroItemShops.h"

#include "engine/Engine.h"
#include "game/progress/Slot.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/data/LoadDataOutfitsToStoriesConstuctor.h"
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "game/wardrobe/engine/ItemKind.h"

namespace game {
namespace {

/// The outfit lock that asks to remember the worn outfit, and what it reads once that is done.
constexpr int kKeepWornOutfit = 3;
// Differs from kKeepWornOutfit, so the next opening does not record the outfit again unless the
// script has set the lock anew.
constexpr std::string_view kLockServed = "-1";

}  // namespace

REGISTER_COMPONENT(VkluchitShopDress);
REGISTER_COMPONENT(VklichitShopHair);
REGISTER_COMPONENT(VklichitShopUkrasheniya);
REGISTER_COMPONENT(VklichitShopAccessories);
REGISTER_COMPONENT(VklichitShopVneshnostPlayer);

void HeroItemShop::ReadShopNumber() { inventoryScrypt->proverka = inkScript->Vars().Int(_numberVariable); }

void HeroItemShop::Fill() {
  InventoryScrypt& inventory = *inventoryScrypt;
  const int shop = KindOf(_kind).flipKey;
  const ItemList offers = inventory.Offered(_kind);
  inkScript->LoadDataOutfitsToStories->Load(_kind);
  // The position goes to the inventory as well as to the local, so one left from an earlier visit
  // does not carry over. The right side is evaluated first: ChooseFirstItem has finished before
  // Position is written.
  const int position = inventory.Position(_kind) = ChooseFirstItem();

  const Captions captions = CaptionsOfShop(inventory.proverka);
  ShowTitle(TextOf(captions.title));
  ShowButtonCaption(TextOf(captions.button));
  inventory.ShowCaption(_kind, offers.Name(position, Language()));
  // The cost and the visibility of its label are separate: ShowsPriceOf decides only about the
  // label.
  inventory.Controls(shop).buttons.Show(offers.Cost(position), ShowsPriceOf(offers, position));
  Arm(shop, offers.Count());
  ShowOnHero(_kind, offers.Address(position));
}

// ---- Outfits

VkluchitShopDress::VkluchitShopDress() : HeroItemShop(OutfitType::CLOTHES, InkVar::kOutfitShopNumber) {}

// The worn outfit is noted before HeroItemShop::Fill puts the first offer on the hero.
void VkluchitShopDress::Fill() {
  if (inkScript->Vars().Is(InkVar::kOutfitLock, kKeepWornOutfit)) {
    inkScript->CurrentSlot().Progress->ForcedClothesName = inventoryScrypt->DressNow;
    inkScript->Vars().Set(InkVar::kOutfitLock, kLockServed);
  }
  inventoryScrypt->ProverkaPovtornogoNazhatiyanaKupitDress = false;
  HeroItemShop::Fill();
}

// The first of the shops, number 0, shows the "0" of an item already owned.
bool VkluchitShopDress::ShowsPriceOf(const ItemList& offers, int position) const {
  // An owned item in shop 1 opens with its label hidden, while the same item in shop 0 keeps it;
  // an item not yet bought shows it in both.
  return !offers.IsBought(position) || inventoryScrypt->proverka == 0;
}

// The number must have an entry in ShopDress. If at() throws, the exception leaves Fill and ends
// in the handler of ShopPanel::FillSoon, which lets the story go on.
HeroItemShop::Captions VkluchitShopDress::CaptionsOfShop(int number) const {
  const NumNaryad& shop = inventoryScrypt->Shops().ShopDress.at(number);
  return {{shop.NazvanieMagazinaNaryadovEng, shop.NazvanieMagazinaNaryadovRU, "ShopOutfitTitle"},
          {shop.PodpisKnopkiMagazinaNaryadovEng, shop.PodpisKnopkiMagazinaNaryadovRU, kSelectKey}};
}

// ---- Hair

VklichitShopHair::VklichitShopHair() : HeroItemShop(OutfitType::HAIR, InkVar::kHairShopNumber) {}

void VklichitShopHair::Fill() {
  InventoryScrypt& inventory = *inventoryScrypt;
  inventory.isHairShop = true;
  HeroItemShop::Fill();
  // Replaces the arrow state that the shared Fill has just set from the number of offers, so this
  // must come second. Here the count is vsegoNomerov + 1: a value of 0 gives 1 and hides the
  // arrows, a value of 1 gives 2 and shows them.
  if (inventory.isHairColorChange) Arm(InventoryScrypt::FLIP_HAIR, inventory.vsegoNomerov + 1);
}

// Without colours the shop opens at position 0. With them, numHair is read only after
// SelectFirstOfferedHair has run for the script's hair colour.
int VklichitShopHair::ChooseFirstItem() {
  InventoryScrypt& inventory = *inventoryScrypt;
  if (!inventory.isHairColorChange) return 0;
  inventory.SelectFirstOfferedHair(inkScript->Vars().Int(InkVar::kHairColor));
  return inventory.numHair;
}

bool VklichitShopHair::ShowsPriceOf(const ItemList& offers, int position) const { return !offers.IsBought(position); }

HeroItemShop::Captions VklichitShopHair::CaptionsOfShop(int number) const {
  const NumHair& shop = inventoryScrypt->Shops().ShopHair.at(number);
  return {{shop.NazvanieMagazinaPrichesokEng, shop.NazvanieMagazinaPrichesokRU, "ShopHairTitle"},
          {shop.PodpisKnopkiMagazinaPrichesokEng, shop.PodpisKnopkiMagazinaPrichesokRU, kSelectKey}};
}

// ---- Jewellery

VklichitShopUkrasheniya::VklichitShopUkrasheniya() : HeroItemShop(OutfitType::JEWELRY, InkVar::kJewelleryShopNumber) {}

// Works on top of the shared Fill, whose button choice it overrides, so it cannot run first.
void VklichitShopUkrasheniya::Fill() {
  HeroItemShop::Fill();
  const ItemList offers = inventoryScrypt->Offered(OutfitType::JEWELRY);
  engine::Log(engine::LogLevel::Debug,
              fmt::format("proverka: {}-------dlina: {}", inventoryScrypt->proverka, offers.Count()));
  // With fewer than two offers the test stops before IsBought(0), so an empty list is not indexed.
  // Position 0 is the shown piece, as this shop keeps the default ChooseFirstItem.
  if (offers.Count() < 2 || offers.IsBought(0)) return;

  // Among several, a first piece that is not yet bought is on the paid button even at a price of 0.
  const PriceButtons buttons = inventoryScrypt->Controls(InventoryScrypt::FLIP_JEWELRY).buttons;
  SetShown(buttons.free, false);
  SetShown(buttons.paid, true);
}

HeroItemShop::Captions VklichitShopUkrasheniya::CaptionsOfShop(int number) const {
  const NumUkrasheniya& shop = inventoryScrypt->Shops().ShopUkrasheniya.at(number);
  return {{shop.podpisNazvaniyaPlashkiUkrasheniyaEng, shop.podpisNazvaniyaPlashkiUkrasheniya, "ShopJewelleryTitle"},
          {shop.podpisKnopkiEng, shop.podpisKnopki, "ShopJewelleryButton"}};
}

// ---- Accessories

VklichitShopAccessories::VklichitShopAccessories()
    : HeroItemShop(OutfitType::ACCESSORY, InkVar::kAccessoryShopNumber) {}

// This shop keeps the default ShowsPriceOf, so the label stays visible for an owned item too.
HeroItemShop::Captions VklichitShopAccessories::CaptionsOfShop(int number) const {
  const BuyAccessories& shop = inventoryScrypt->Shops().ShopAccessories.at(number);
  return {{shop.NameShopAccessoriesOnEnglish, shop.NameShopAccessoriesOnRussian, "ShopAccessoryTitle"},
          {shop.NamePurchaseButtonInShopAccessoriesEng, shop.NamePurchaseButtonInShopAccessoriesRU, kSelectKey}};
}

// ---- Faces

VklichitShopVneshnostPlayer::VklichitShopVneshnostPlayer() : HeroItemShop(OutfitType::FACE, InkVar::kFaceShopNumber) {}

bool VklichitShopVneshnostPlayer::ShowsPriceOf(const ItemList& offers, int position) const {
  return !offers.IsBought(position);
}

HeroItemShop::Captions VklichitShopVneshnostPlayer::CaptionsOfShop(int number) const {
  const PokupkaVneshnostPlayer& shop = inventoryScrypt->Shops().ShopVneshnostPlayer.at(number);
  return {{shop.PodpisPokupkiPlayerEnglish, shop.PodpisPokupkiPlayerRussian, "ShopFaceTitle"},
          {shop.NazvanieKnopkiMagazinaPlayerEng, shop.NazvanieKnopkiMagazinaPlayerRU, kSelectKey}};
}

}  // namespace game
