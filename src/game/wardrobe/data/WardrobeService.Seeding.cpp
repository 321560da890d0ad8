/*
 * Fills and dresses the wardrobes of indexed stories. On story start, wardrobes that the slot
 * lacks are seeded from the descriptor's starters, and everything but clothes is then copied over
 * from wardrobe 0. On a switch, the worn look moves to the new wardrobe: hair, jewellery and
 * accessory by name, the face by position, and clothes restart at the first item. Both paths write
 * straight into the current slot's progress, and the switch also updates the scene's
 * InventoryScrypt so that the two agree.
 */
#include <algorithm>

#include "game/progress/ProgressService.h"
#include "game/progress/SaveLoadService.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/data/WardrobeService.h"
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "game/wardrobe/engine/ItemKind.h"

namespace game {
namespace {

// The saved name is carried over and looked up again, because the same item may have another
// position in the new wardrobe.
constexpr OutfitType kCarriedByName[] = {OutfitType::HAIR, OutfitType::JEWELRY, OutfitType::ACCESSORY};

/// Item 0 when the descriptor names none.
Numbers StartersOf(const WardrobeDescriptor& wardrobe, OutfitType kind) {
  // The result is never empty, so callers may take its front().
  const Numbers& starters = wardrobe.*KindOf(kind).starters;
  return starters.empty() ? Numbers{0} : starters;
}

// The index is clamped into the list: of 3 items, index 5 gives the name of item 2. The empty list
// is answered first, since its upper bound would be -1.
std::string GetCatalogItemName(const ItemList& items, int index) {
  return items.Count() == 0 ? "" : items.Key(std::clamp(index, 0, items.Count() - 1));
}

/// The face keeps its position in the list, as far as the new list goes.
void ResolveIndexedFaceForWardrobe(int oldWardrobe, int newWardrobe, const Outfit& from, Outfit& to,
                                   NumLVL& catalogue) {
  // When either wardrobe has no list of faces, or the new one is empty, the new outfit keeps the
  // face it had.
  const auto oldFaces = catalogue.FindItems(OutfitType::FACE, oldWardrobe);
  const auto newFaces = catalogue.FindItems(OutfitType::FACE, newWardrobe);
  if (!oldFaces || !newFaces || newFaces->Count() == 0) return;

  // The saved position counts first, then the saved name, then face 0. Face 4 carried into a list
  // of 3 becomes face 2.
  const int face = oldFaces->Holds(from.Face) ? from.Face : oldFaces->Find(from.FaceName.value_or("")).value_or(0);
  to.Face = std::min(face, newFaces->Count() - 1);
  to.FaceName = newFaces->Key(to.Face);
}

// A face with eye colours is found again by its name, which includes the colour.
void NameFaceWithItsEyes(Outfit& outfit, NumLVL& catalogue, int wardrobe) {
  if (wardrobe >= std::ssize(catalogue.allEyesPlayer)) return;
  // Reads the outfit's Face and Eyes, so both must be settled before this call. An unknown face or
  // colour leaves the name as it is.
  const auto colors = ItemsAt(catalogue.allEyesPlayer.at(wardrobe).AllForEyesPlayer, outfit.Face);
  if (colors && colors->Holds(outfit.Eyes)) outfit.FaceName = colors->Key(outfit.Eyes);
}

}  // namespace

bool WardrobeService::EnsureWardrobeProgressOnStoryStart(const MyInk& myInk, int storyId) {
  if (!IsIndexedStory(*_progressService, storyId)) return false;
  Slot& slot = _progressService->GetCurrentSlot(storyId);
  const auto& available = slot.Progress->AvailableHeroOutfits.Wardrobes;
  // Wardrobe 0 is the source of the copies below, so a slot without it has nothing to share yet.
  if (!available.contains(0)) return false;

  const auto& starters = _progressService->StoryDescriptors.at(storyId).StartWardrobes;
  bool hasChanged = false;
  for (int wardrobe = 1; wardrobe < std::ssize(starters); ++wardrobe) {
    if (!available.contains(wardrobe)) {
      SeedIndexedWardrobeSlot(storyId, wardrobe, starters[wardrobe], myInk.inventoryScrypt->FindCatalogue(storyId));
      hasChanged = true;
    }
    // Runs for wardrobes that already exist too, so that items gained in wardrobe 0 since the last
    // start reach them.
    if (CopyAvailableNonClothes(storyId, wardrobe, available.at(0))) hasChanged = true;
  }
  if (hasChanged) _saveLoadService->MarkSlotDirty(storyId, slot.SlotId);
  return hasChanged;
}

void WardrobeService::SeedIndexedWardrobeSlot(int storyId, int wardrobe, const WardrobeDescriptor& starters,
                                              NumLVL* catalogue) {
  for (const OutfitType kind : kOutfitTypes) {
    for (const int item : StartersOf(starters, kind)) _progressService->Available(storyId, wardrobe).Add(kind, item);
  }
  // The starters are available by now; without a list of faces only the worn outfit is left
  // untouched.
  if (!catalogue || !catalogue->FindItems(OutfitType::FACE, wardrobe)) return;

  Outfit& outfit = _progressService->GetCurrentSlot(storyId).Progress->CurrentOutfit.GetWardrobe(wardrobe);
  outfit.Eyes = 0;
  outfit.Face = StartersOf(starters, OutfitType::FACE).front();
  for (const OutfitType kind : kOutfitTypes) {
    if (const auto items = catalogue->FindItems(kind, wardrobe)) {
      // Outfits are saved by name, so the first starter's position is turned into its name in this
      // wardrobe.
      outfit.*KindOf(kind).savedName = GetCatalogItemName(*items, StartersOf(starters, kind).front());
    }
  }
}

bool WardrobeService::CopyAvailableNonClothes(int storyId, int wardrobe, const Wardrobe& source) {
  Wardrobe& target = _progressService->Available(storyId, wardrobe);
  bool hasAdded = false;
  for (const OutfitType kind : kOutfitTypes) {
    if (kind == OutfitType::CLOTHES) continue;
    for (const int item : source.Indexes(kind)) {
      // Asked before Add, after which the item would be held in any case and the change would go
      // unreported.
      if (!target.Has(kind, item)) hasAdded = true;
      target.Add(kind, item);
    }
  }
  return hasAdded;
}

void WardrobeService::PrepareOutfitOnWardrobeSwitch(const MyInk& myInk, int storyId, int oldWardrobe, int newWardrobe) {
  InventoryScrypt& inventory = *myInk.inventoryScrypt;
  NumLVL& catalogue = inventory.NumspisokLVL.at(storyId);
  HeroOutfit& outfits = _progressService->GetCurrentSlot(storyId).Progress->CurrentOutfit;
  const Outfit& from = outfits.GetWardrobe(oldWardrobe);
  Outfit& to = outfits.GetWardrobe(newWardrobe);
  Wardrobe& available = _progressService->Available(storyId, newWardrobe);

  // A name that the new wardrobe lacks stays worn, but nothing is made available for it.
  for (const OutfitType kind : kCarriedByName) {
    const auto savedName = KindOf(kind).savedName;
    to.*savedName = from.*savedName;
    inventory.WornName(kind) = (from.*savedName).value_or("");
    const auto items = catalogue.FindItems(kind, newWardrobe);
    if (const auto item = items ? items->Find(inventory.WornName(kind)) : std::nullopt) available.Add(kind, *item);
  }

  // Order matters: the face name is built from the position and the eye colour, and FaceNow copies
  // the finished name.
  to.Eyes = from.Eyes;
  ResolveIndexedFaceForWardrobe(oldWardrobe, newWardrobe, from, to, catalogue);
  NameFaceWithItsEyes(to, catalogue, newWardrobe);
  inventory.FaceNow = to.FaceName.value_or("");
  available.AddFace(to.Face);

  const auto clothes = catalogue.FindItems(OutfitType::CLOTHES, newWardrobe);
  // Without clothes in the new wardrobe, its saved clothes and DressNow stay as they were.
  if (!clothes || clothes->Count() == 0) return;
  to.Clothes = inventory.DressNow = clothes->Key(0);
  available.AddClothes(0);
}

}  // namespace game
