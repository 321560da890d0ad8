/*
 * Moves the hero through hair groups and colours, for the shop offer and for the wardrobe list
 * alike. HairSource picks the codes, colour buttons, items and price display, so both sides share
 * one path. A step or a pick fades the figure out, changes numHairForChoose or numColor, and ends
 * in ShowHairVariant, which works out numHair from that pair before it draws caption, preview and
 * price.
 */
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "engine/Engine.h"

namespace game {

HairCodes InventoryScrypt::HairCodesOf(HairSource source) {
  if (source == HairSource::Listed) return listHairWithNumColor;
  return HairCode::ParseAll(Shops().ShopHair.at(proverka).numsForHairColor);
}

const std::vector<InventoryScrypt::NodeRef>& InventoryScrypt::HairColorButtons(HairSource source) const {
  if (source == HairSource::Listed) return goBtnColorHairOnWardrobe;
  return isHairShop ? goBtnColorHairOnShop : goBtnColorHairOnViborVneshnisti;
}

// False means that no variant was offered, and numColor and numHair keep their values. On success
// numColor takes the variant's own colour, which may differ from the one asked for.
bool InventoryScrypt::SelectHairGroup(HairSource source) {
  const HairCodes variants = VariantsOf(HairCodesOf(source), numHairForChoose);
  const auto chosen = OfferHairColors(variants, numColor, HairColorButtons(source), hairColorFrame);
  if (!chosen) return false;
  numColor = chosen->color;
  numHair = chosen->position;
  return true;
}

void InventoryScrypt::SelectFirstOfferedHair(int color) {
  numHairForChoose = numHair = 0;
  numColor = color;
  // NextGroup takes this as its limit, so it must match the offer now open.
  vsegoNomerov = HighestGroup(HairCodesOf(HairSource::Offered));
  SelectHairGroup(HairSource::Offered);
}

void InventoryScrypt::chooseColorHairInShop(int numColorBtn) { PickHairColor(HairSource::Offered, numColorBtn); }

void InventoryScrypt::chooseColorHairInWardrobe(int numColorBtn) { PickHairColor(HairSource::Listed, numColorBtn); }

engine::Routine InventoryScrypt::StepHairGroup(HairSource source, bool right) {
  const auto group = NextGroup(HairCodesOf(source), numHairForChoose, vsegoNomerov, right);
  if (!group) co_return;
  co_await Fade().Out(right);
  numHairForChoose = *group;
  ShowHairVariant(source);
}

engine::Routine InventoryScrypt::PickHairColor(HairSource source, int color) {
  if (IsBrowsingHeld()) co_return;
  // A colour this group lacks is just remembered, with no fade; the next group step asks for it.
  if (!FindVariant(HairCodesOf(source), numHairForChoose, color)) {
    numColor = color;
    co_return;
  }
  co_await Fade().Out(FLIP_RIGHT);
  numColor = color;
  ShowHairVariant(source);
}

void InventoryScrypt::ShowHairVariant(HairSource source) {
  SelectHairGroup(source);
  const ItemList hair = source == HairSource::Listed ? Listed(OutfitType::HAIR) : Offered(OutfitType::HAIR);
  ShowNameOrWornCaption(OutfitType::HAIR, hair);
  Preview(OutfitType::HAIR, hair.Address(numHair));

  if (source == HairSource::Listed) {
    ShowTabPrice(DressingPanel::Wardrobe, OutfitType::HAIR);
  } else if (isHairShop) {
    Controls(FLIP_HAIR).buttons.Show(hair.Cost(numHair));
  } else {
    ShowTabPrice(DressingPanel::AppearanceChoice, OutfitType::HAIR);
  }
}

}  // namespace game
