/*
 * Switches the clothing tabs of the two dressing panels, AppearanceChoice and Wardrobe, and shows
 * the price and caption of the open one. Opening a tab rebinds that panel's arrows to the tab's
 * kind and stores a BuyAction in NaznachitMetodNaKnopkuKupitVibrat. ShowTabPrice compares its own
 * panel and kind with that action, so it must be set before the price is asked for.
 */
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "engine/Engine.h"
#include "game/core/IL10nService.h"
#include "game/wardrobe/data/WardrobeKeys.h"

namespace game {

ArrowPair InventoryScrypt::Arrows(DressingPanel panel) const {
  if (panel == DressingPanel::Wardrobe) return {BtnLeftGameGard, BtnRightGameGard};
  return {BtnPrevoiuseMainGarderob, BtnNextMainGarderob};
}

PriceButtons InventoryScrypt::Buttons(DressingPanel panel) const {
  if (panel == DressingPanel::Wardrobe) return {BtnFreeInWardrobInGame, BtnPlatnayaVGarderobGame, cenaVGArderobeGame};
  return {FreeBtnGarderob, PlatnayaKnopkaGarderob, cenaNaPlatnoiKnopkeGarderob};
}

void InventoryScrypt::WhatChooseBody(int numpanel) {
  constexpr auto kPanel = DressingPanel::AppearanceChoice;
  const auto kind = TabBar{panelWhatChoose, btnImageActive, GarderobBtnSpriteOn, GarderobBtnSpriteOf}.Open(numpanel);
  // When Open yields no kind, the arrows and buy action of the earlier tab stay in force.
  if (!kind) return;

  // Bound before the offer is looked up, so jewellery can be flipped here although it gets no buy
  // action.
  BtnLeftGarderobi = [this, kind] { FlipAppearance(*kind, FLIP_LEFT); };
  BtnRightGarderobi = [this, kind] { FlipAppearance(*kind, FLIP_RIGHT); };
  const auto offers = Shops().FindItems(*kind, proverka);
  Arrows(kPanel).Show(offers && offers->Count() > 1);

  // Jewellery is not sold here.
  if (!offers || kind == OutfitType::JEWELRY) {
    NaznachitMetodNaKnopkuKupitVibrat.reset();
    Buttons(kPanel).Show(0);
    return;
  }
  NaznachitMetodNaKnopkuKupitVibrat = {kPanel, *kind};
  ShowTabPrice(kPanel, *kind);
}

void InventoryScrypt::WhatChooseBodyGarderobGame(int numpanel) {
  constexpr auto kPanel = DressingPanel::Wardrobe;
  ChooseWardrobPanel = numpanel;
  const auto kind = TabBar{panelWhatChooseGarderobGame, btnImageActiveGarderobGame, GarderobBtnSpriteOnGarderobGame,
                           GarderobBtnSpriteOfGarderobGame}
                        .Open(numpanel);
  if (!kind) return;

  BtnLeftGarderobiGame = [this, kind] { FlipWardrobe(*kind, FLIP_LEFT); };
  BtnRightGarderobiGame = [this, kind] { FlipWardrobe(*kind, FLIP_RIGHT); };
  NaznachitMetodNaKnopkuKupitVibrat = {kPanel, *kind};
  // Faces with eye colours have a component of their own for the rest.
  if (kind == OutfitType::FACE && HasEyeColors()) return;

  const ItemList items = Listed(*kind);
  Arrows(kPanel).Show(items.Count() > 1);
  ShowTabPrice(kPanel, *kind);
  if (items.Holds(Position(*kind))) ShowListedTabCaption(*kind);
}

void InventoryScrypt::ShowTabPrice(DressingPanel panel, OutfitType kind) {
  // A price that arrives for another tab is dropped: with the face tab open, a call for hair
  // returns here and leaves the buttons alone.
  if (NaznachitMetodNaKnopkuKupitVibrat != BuyAction{panel, kind}) return;
  const ItemList items = panel == DressingPanel::Wardrobe ? Listed(kind) : Offered(kind);
  const int position = Position(kind);
  if (!items.Holds(position)) return Buttons(panel).Show(0);
  // Hair and outfits, and in the wardrobe faces too, keep the price of an owned item on its label.
  const bool labelsPrice = kind == OutfitType::HAIR || kind == OutfitType::CLOTHES ||
                           (kind == OutfitType::FACE && panel == DressingPanel::Wardrobe);
  // For an owned item priced 30 whose cost is 0, an outfit passes 0 and 30, an accessory 0 and 0.
  Buttons(panel).ShowLabelled(items.Cost(position), labelsPrice ? items.Price(position) : items.Cost(position));
}

void InventoryScrypt::ShowListedTabCaption(OutfitType kind) {
  const ItemList items = Listed(kind);
  // Going without jewellery is an entry of the list under the key kNoJewelry, and it gets a
  // message of its own in place of a name. Face, hair and clothes get no caption here.
  if (kind == OutfitType::JEWELRY && items.Key(numUkrasheniya) == kNoJewelry) {
    ShowCaption(kind, _l10NService->Message(kNoJewelryCaptionKey));
  } else if (kind == OutfitType::JEWELRY || kind == OutfitType::ACCESSORY) {
    ShowNameOrWornCaption(kind, items);
  }
}

// Does nothing before a tab has bound its arrow, as an empty std::function would throw when
// called, nor while browsing is held.
void InventoryScrypt::RunArrowAction(std::function<void()> action) const {
  if (action && !IsBrowsingHeld()) action();
}

void InventoryScrypt::motanieVlevoGarderob() { RunArrowAction(BtnLeftGarderobi); }
void InventoryScrypt::motanieVpravoGarderob() { RunArrowAction(BtnRightGarderobi); }
void InventoryScrypt::motanieVlevoGarderobGame() { RunArrowAction(BtnLeftGarderobiGame); }
void InventoryScrypt::motanieVpravoGarderobGame() { RunArrowAction(BtnRightGarderobiGame); }

}  // namespace game
