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

bool InventoryScrypt::SelectHairGroup(HairSource source) {
  const HairCodes variants = VariantsOf(HairCodesOf(source), numHairForChoose);
  const std::vector<NodeRef>& buttons = HairColorButtons(source);
  for (int color = 0; color < std::ssize(buttons); ++color) {
    SetShown(buttons[color], FindVariant(variants, numHairForChoose, color).has_value());
  }
  if (variants.empty()) return false;

  const HairCode chosen = FindVariant(variants, numHairForChoose, numColor).value_or(variants.front());
  numColor = chosen.color;
  numHair = chosen.position;
  MoveFrame(hairColorFrame, buttons, numColor);
  return true;
}

void InventoryScrypt::chooseColorHairInShop(int numColorBtn) { PickHairColor(HairSource::Offered, numColorBtn); }

void InventoryScrypt::chooseColorHairInWardrobe(int numColorBtn) { PickHairColor(HairSource::Listed, numColorBtn); }

engine::Routine InventoryScrypt::StepHairGroup(HairSource source, bool right) {
  const auto group = NextGroup(HairCodesOf(source), numHairForChoose, vsegoNomerov, right);
  if (!group) co_return;
  co_await FadeFigureOut(ChangeMotion(right));
  numHairForChoose = *group;
  ShowHairVariant(source);
}

engine::Routine InventoryScrypt::PickHairColor(HairSource source, int color) {
  if (IsBrowsingHeld()) co_return;
  if (!FindVariant(HairCodesOf(source), numHairForChoose, color)) {
    numColor = color;
    co_return;
  }
  co_await FadeFigureOut(ChangeMotion(FLIP_RIGHT));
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
