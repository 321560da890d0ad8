/*
 * Moves a shop to its neighbouring item. Flip finds the flipper by its key and starts a routine
 * that first waits for the old item to make way, then steps the position and shows the new name,
 * picture and price. The position lives in InventoryScrypt, not in the flippers, so the panels
 * that set it to the first item and the flippers that step it share one value.
 */
#include "game/wardrobe/shops/flips/FlipInShopsIntializer.h"

#include "engine/Engine.h"
#include "game/core/IL10nService.h"
#include "game/story/controller/MyInk.h"
#include "game/story/view/AllAnimationForHistory.h"
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "game/wardrobe/engine/ItemKind.h"
#include "game/wardrobe/shops/flips/FlipRoom.h"

namespace game {
namespace {

constexpr auto kGiftSlideTime = 0.17s;

/// What sets the flip of one of the hero's items apart from the others.
struct HeroFlip {
  OutfitType kind;
  // Set for hair and clothes, whose caption then comes from ShowNameOrWornCaption instead of the
  // plain name.
  bool marksWornItem = false;
};

// Each kind gets its own class at compile time, which is why the jewellery step below can be an
// `if constexpr`.
template <HeroFlip Flip>
class FlipHeroItem : public IFlipInShopInitialazer {
 public:
  using IFlipInShopInitialazer::IFlipInShopInitialazer;

  engine::Routine FlipInShop(bool right) override {
    InventoryScrypt& inventory = Inventory();
    co_await inventory.BeginFlip(Flip.kind, right);
    // Shops of gifts and of characters' looks write proverka as well, so the jewellery shop's
    // number is set afresh before the offers are fetched.
    if constexpr (Flip.kind == OutfitType::JEWELRY) inventory.proverka = Vars().Int(InkVar::kJewelleryShopNumber);

    const ItemList offers = inventory.Offered(Flip.kind);
    // A reference, so the assignment below moves the inventory's own position. With four offers, a
    // step right from 3 leads to 0, and a step left from 0 leads to 3.
    int& position = inventory.Position(Flip.kind);
    position = StepAround(position, offers.Count(), right);
    inventory.Preview(Flip.kind, offers.Address(position));
    TextAndBtn(offers, position);
  }

 private:
  void TextAndBtn(const ItemList& offers, int position) const {
    InventoryScrypt& inventory = Inventory();
    if (Flip.marksWornItem) {
      inventory.ShowNameOrWornCaption(Flip.kind, offers);
    } else {
      inventory.ShowCaption(Flip.kind, offers.Name(position, _l10nService->CurrentLang()));
    }
    // The buttons are found by the flip key belonging to the kind, while position and preview go
    // by the kind itself.
    inventory.Controls(KindOf(Flip.kind).flipKey).buttons.Show(offers.Cost(position));
    inventory.ShowTabPrice(DressingPanel::AppearanceChoice, Flip.kind);  // It browses through these flippers too.
  }
};

using FlipFace = FlipHeroItem<{.kind = OutfitType::FACE}>;
using FlipHair = FlipHeroItem<{.kind = OutfitType::HAIR, .marksWornItem = true}>;
using FlipClothe = FlipHeroItem<{.kind = OutfitType::CLOTHES, .marksWornItem = true}>;
using FlipJewelry = FlipHeroItem<{.kind = OutfitType::JEWELRY}>;
using FlipAccessories = FlipHeroItem<{.kind = OutfitType::ACCESSORY}>;

/// A character's looks.
class FlipNPC : public IFlipInShopInitialazer {
 public:
  using IFlipInShopInitialazer::IFlipInShopInitialazer;

  engine::Routine FlipInShop(bool right) override {
    InventoryScrypt& inventory = Inventory();
    const AllAnimationForHistory& animations = *_myInk.allAnimationForHistory;
    // The character stands in the same node as the hero, so it moves in her place.
    co_await inventory.Fade().OutWith(right ? animations.SpritePokupkiNPC : animations.SpritePokupkiNPCCopy);

    // Read again after the fade, because proverka is shared with other kinds of shop.
    inventory.proverka = Vars().Int(InkVar::kNpcLookShopNumber);
    const PokupkaVneshnostNPC& shop = inventory.Shops().ShopVneshnostNPC.at(inventory.proverka);
    // Stores the new position in the inventory and keeps a copy, so name, picture and price below
    // are taken from the same look.
    const int look = inventory.numVneshnostNPC =
        StepAround(inventory.numVneshnostNPC, std::ssize(shop.nameVneshnostRu), right);
    SetCaption(inventory.txtWhatVneshnostNPC, shop.Name(look, _l10nService->CurrentLang()));
    inventory.Preview(FigureLayer::ShopNpc, shop.SpriteVneshnost.at(look));
    inventory.Controls(InventoryScrypt::SHOP_NPC).buttons.Show(shop.CenaVneshnostNPC.at(look));
  }
};

/// Gifts.
class FlipItems : public IFlipInShopInitialazer {
 public:
  using IFlipInShopInitialazer::IFlipInShopInitialazer;

  engine::Routine FlipInShop(bool right) override {
    InventoryScrypt& inventory = Inventory();
    const AllAnimationForHistory& animations = *_myInk.allAnimationForHistory;
    Animate(inventory.Predmeti, right ? animations.ImageBgPredmet : animations.ImageBgPredmet1);
    // The exchange is timed by this fixed wait, not by the end of the animation.
    co_await engine::Wait(kGiftSlideTime);

    // The number is not read from the script here: proverka must still hold what
    // VklichitShopPredmety::ReadShopNumber stored.
    const NumPredmety& gifts = inventory.Shops().ShopPredmeti.at(inventory.proverka);
    // The ring is as long as the list of pictures, whereas the panel passes the count of Russian
    // names to Arm. The two lists must therefore match in length.
    const int gift = inventory.numPredmet =
        StepAround(inventory.numPredmet, std::ssize(gifts.spisokPredmetovFile), right);
    SetCaption(inventory.txtWhatPredmet, gifts.Name(gift, _l10nService->CurrentLang()));
    inventory.Predmety_Choose(gifts.spisokPredmetovFile.at(gift));
  }
};

}  // namespace

InventoryScrypt& IFlipInShopInitialazer::Inventory() const { return *_myInk.inventoryScrypt; }

// The keys must be the ones under which the panels arm their arrows, such as SHOP_ITEM for gifts.
FlipInShopsIntializer::FlipInShopsIntializer(MyInk& myInk) {
  _flipInShops[InventoryScrypt::FLIP_FACE] = std::make_unique<FlipFace>(myInk);
  _flipInShops[InventoryScrypt::FLIP_HAIR] = std::make_unique<FlipHair>(myInk);
  _flipInShops[InventoryScrypt::FLIP_CLOTHE] = std::make_unique<FlipClothe>(myInk);
  _flipInShops[InventoryScrypt::FLIP_JEWELRY] = std::make_unique<FlipJewelry>(myInk);
  _flipInShops[InventoryScrypt::FLIP_ACCESSORIES] = std::make_unique<FlipAccessories>(myInk);
  _flipInShops[InventoryScrypt::SHOP_NPC] = std::make_unique<FlipNPC>(myInk);
  _flipInShops[InventoryScrypt::SHOP_ITEM] = std::make_unique<FlipItems>(myInk);
  _flipInShops[InventoryScrypt::SHOP_ROOM] = std::make_unique<FlipRoom>(myInk);
}

// Returns without waiting for the flip to finish.
void FlipInShopsIntializer::Flip(int whatShop, bool right) { _flipInShops.at(whatShop)->FlipInShop(right); }

}  // namespace game
