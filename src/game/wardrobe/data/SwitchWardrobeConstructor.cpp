/*
 * Moves the hero to another wardrobe. One path hands the whole job to
 * WardrobeSwitchRuntimeApplier; the other copies the look across, then puts on the face given by
 * the script variable and records it. For that second path the subclasses supply the face's
 * address and rebuild the list of owned faces, one with eye colours and one without. Catalogue
 * lookups there go by _myInk.SwitchGarderob, while saved outfits go by the wardrobe argument.
 */
#include "game/wardrobe/data/SwitchWardrobeConstructor.h"

#include "game/progress/Slot.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/data/WardrobeSwitchRuntimeApplier.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {
namespace {
constexpr int kWardrobeWithoutEyeColors = 1;
}

void SwitchWardrobeConstructor::SwitchWardrobe(int storyId, int wardrobe) {
  WardrobeSwitchRuntimeApplier::ApplyAfterSwitchAsync(_myInk, storyId, wardrobe);
}

void FaceOnlyWardrobeSwitch::SwitchWardrobe(int wardrobe) {
  // A failure does not undo the steps already taken: the look may have been copied although the
  // face was not changed.
  engine::Guarded(&Owner(), [&] {
    CarryLookOver(wardrobe);
    SetShown(_myInk.ParentForBtnChooseColorEyes, wardrobe != kWardrobeWithoutEyeColors);
    ChangeFace(wardrobe);
  });
}

void FaceOnlyWardrobeSwitch::CarryLookOver(int wardrobe) {
  HeroOutfit& outfits = _myInk.CurrentSlot().Progress->CurrentOutfit;
  const Outfit& from = outfits.GetWardrobe(_myInk.KakoyGarderobSeychas);
  Outfit& to = outfits.GetWardrobe(wardrobe);
  // The face is not copied, because ChangeFace takes it from the script.
  to.Clothes = from.Clothes;
  to.Hair = from.Hair;
  to.Jewelry = from.Jewelry;
}

void FaceOnlyWardrobeSwitch::ChangeFace(int wardrobe) {
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  const int face = Vars().Int(InkVar::kFace);
  inventory.Layer(OutfitType::FACE).Wear(CataloguedFaceAddress(face));
  _myInk.numberFace = inventory.numFace = face;

  const Wardrobe& available = _myInk.CurrentSlot().Progress->AvailableHeroOutfits.GetWardrobe(wardrobe);
  const NamedFace worn = NewArrayFaceInWardrobe(available.Indexes(OutfitType::FACE), face);
  inventory.SetWorn(OutfitType::FACE, worn.key);
  Vars().Set(InkVar::kFaceAddress, worn.address);
}

std::string VNSwitchWardrobeConstructor::CataloguedFaceAddress(int face) {
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  const auto& faces = inventory.Catalogue().allEyesPlayer.at(_myInk.SwitchGarderob).AllForEyesPlayer;
  return faces.at(face).SpriteEyesPlayer.at(inventory.numEyes);
}

auto VNSwitchWardrobeConstructor::NewArrayFaceInWardrobe(const Numbers& owned, int position) -> NamedFace {
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  auto& faces = inventory.Catalogue().allEyesPlayer.at(_myInk.SwitchGarderob).AllForEyesPlayer;
  inventory.WornOutfit().Eyes = inventory.numEyes;
  inventory.ListForEyesPlayer.clear();
  for (const int item : owned) {
    FaceWithEyes& face = faces.at(item);
    // Writes to the catalogue itself, so that an owned face has at least its first colour to wear.
    face.KuplenoEyesPlayer.at(0) = face.DostupnoEyesPlayer.at(0) = 1;
    // Points into the catalogue, so AllForEyesPlayer must not be resized while this list is in
    // use.
    inventory.ListForEyesPlayer.push_back(&face);
  }
  // The position counts owned faces: with items 0 and 3 owned, position 1 is face 3.
  const ItemList colors = inventory.ListForEyesPlayer.at(position)->Items();
  return {colors.Key(inventory.numEyes), colors.Address(inventory.numEyes)};
}

std::string NnvnSwitchWardrobeConstructor::CataloguedFaceAddress(int face) {
  return _myInk.inventoryScrypt->Catalogued(OutfitType::FACE).Address(face);
}

auto NnvnSwitchWardrobeConstructor::NewArrayFaceInWardrobe(const Numbers& owned, int position) -> NamedFace {
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  AllFace& faces = inventory.Catalogue().allFaces.at(_myInk.SwitchGarderob);
  const ItemList listed = inventory.Listed(OutfitType::FACE);
  // The view is const, yet this empties the inventory's lists behind it. Without it, faces of the
  // wardrobe left behind would stay listed.
  listed.Clear();
  inventory.spisokNomerFace.clear();
  for (const int item : owned) {
    listed.Append(faces.Items(), item, faces.Items().IsBought(item));
    // Cleared and filled in step with the listed faces, so that both share positions.
    inventory.spisokNomerFace.push_back(faces.NomerFace.at(item));
  }
  return {listed.Key(position), listed.Address(position)};
}

}  // namespace game
