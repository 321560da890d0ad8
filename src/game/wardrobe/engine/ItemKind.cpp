/*
 * Maps each of the five item kinds to the inventory members, saved outfit field, starter list, Ink
 * variables and captions that belong to it. The table holds pointers to members, not values, so a
 * caller combines an entry with an InventoryScrypt, Outfit or WardrobeDescriptor of its own to
 * read or write the state. The table itself is constant and shared by all callers.
 */
#include "game/wardrobe/engine/ItemKind.h"

#include <algorithm>

#include "game/progress/Descriptors.h"
#include "game/progress/HeroOutfits.h"
#include "game/story/controller/InkNames.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {

// The reference points into a static table, so callers may keep it. For HAIR,
// `inventory.*KindOf(OutfitType::HAIR).position` is `numHair`, and `savedName` picks
// `Outfit::Hair`.
const ItemKind& KindOf(OutfitType type) {
  using Inventory = InventoryScrypt;
  // Built on the first call. The designated initialisers have to follow the order in which
  // ItemKind declares its fields, and a field left out would still compile, as zero or a null
  // member pointer. Each `captions` list names the label of the appearance choice, then of the
  // in-story wardrobe, then of the shop.
  static const ItemKind kKinds[] = {
      {.type = OutfitType::FACE,
       .flipKey = Inventory::FLIP_FACE,
       .layer = FigureLayer::Face,
       .wornName = &Inventory::FaceNow,
       .position = &Inventory::numFace,
       .savedName = &Outfit::FaceName,
       .starters = &WardrobeDescriptor::Faces,
       .numberVariable = InkVar::kFace,
       .addressVariable = InkVar::kFaceAddress,
       .wornCaptionKey = "CurrentSkinColor",
       .wornCaption = &Inventory::_currentFace,
       .captions = {&Inventory::txtWhatFace, &Inventory::txtWhatFaceGarderob, &Inventory::txtWhatVneshnostPlayer}},
      {.type = OutfitType::HAIR,
       .flipKey = Inventory::FLIP_HAIR,
       .layer = FigureLayer::Hair,
       .wornName = &Inventory::HairNow,
       .position = &Inventory::numHair,
       .savedName = &Outfit::Hair,
       .starters = &WardrobeDescriptor::Hairs,
       .numberVariable = InkVar::kHair,
       .addressVariable = InkVar::kHairAddress,
       .wornCaptionKey = "CurrentHairstyle",
       .wornCaption = &Inventory::_currentHairstyle,
       .captions = {&Inventory::txtWhathair, &Inventory::txtGarderobOnlyHairGarderob, &Inventory::txtGarderobOnlyHair}},
      {.type = OutfitType::CLOTHES,
       .flipKey = Inventory::FLIP_CLOTHE,
       .layer = FigureLayer::Dress,
       .wornName = &Inventory::DressNow,
       .position = &Inventory::NumDress,
       .savedName = &Outfit::Clothes,
       .starters = &WardrobeDescriptor::Clothes,
       .numberVariable = InkVar::kOutfit,
       .addressVariable = InkVar::kOutfitAddress,
       .wornCaptionKey = "CurrentOutfit",
       .wornCaption = &Inventory::_currentOutfit,
       .captions = {&Inventory::txtWhatDress, &Inventory::txtWhatDressGarderob, &Inventory::txtGarderobOnlyDress}},
      {.type = OutfitType::JEWELRY,
       .flipKey = Inventory::FLIP_JEWELRY,
       .layer = FigureLayer::Jewelry,
       .wornName = &Inventory::UkrasheniyaNow,
       .position = &Inventory::numUkrasheniya,
       .savedName = &Outfit::Jewelry,
       .starters = &WardrobeDescriptor::Jewelry,
       .numberVariable = InkVar::kJewellery,
       .addressVariable = InkVar::kJewelleryAddress,
       .wornCaptionKey = "CurrentDecoration",
       .wornCaption = &Inventory::_currentUkrashenia,
       .captions = {&Inventory::txtWhatUkrasheniya, &Inventory::txtWhatUkrasheniyaGarderob,
                    &Inventory::txtGarderobOnlyUkrasheniya}},
      {.type = OutfitType::ACCESSORY,
       .flipKey = Inventory::FLIP_ACCESSORIES,
       .layer = FigureLayer::Accessory,
       .wornName = &Inventory::AccessoriesNow,
       .position = &Inventory::numAccessories,
       .savedName = &Outfit::Accessories,
       .starters = &WardrobeDescriptor::Accessories,
       .numberVariable = InkVar::kAccessory,
       .addressVariable = InkVar::kAccessoryAddress,
       .wornCaptionKey = "CurrentAccessories",
       .wornCaption = &Inventory::_currentAccessories,
       .captions = {&Inventory::txtWhatAccessories, &Inventory::txtWhatAccessoriesInWardrob,
                    &Inventory::txtWhatAccessoriesInShop}},
  };
  const auto* kind = std::ranges::find(kKinds, type, &ItemKind::type);
  // `find` returns the end pointer for a value outside the table, so this test has to come before
  // the dereference.
  if (kind == std::end(kKinds)) throw std::invalid_argument("not a kind of item");
  return *kind;
}

}  // namespace game
