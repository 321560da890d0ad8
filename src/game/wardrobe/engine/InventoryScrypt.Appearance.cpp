/*
 * Closes the appearance choice and fixes the look the hero leaves it with. VihodGarderob lets one
 * exit through and starts zaderzhkaVigodGarderob, which settles the kinds one by one, hides the
 * panel and only then saves. SettleOffered turns the shared browsing position of a kind into a
 * recorded choice and an address; ZaderzhkaposleVihodaGarderob hands those addresses to the figure
 * layers and the story variables.
 */
#include <utility>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/progress/SaveLoadService.h"
#include "game/progress/Slot.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/data/AddAllInWardrobeConstructor.h"
#include "game/wardrobe/engine/HideGarferobShop.h"
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "game/wardrobe/engine/ItemKind.h"
#include "game/wardrobe/engine/LookRecorder.h"

namespace game {

void InventoryScrypt::VihodGarderob() {
  if (std::exchange(proverkaVihodGarderob, true)) return;
  Arrows(DressingPanel::AppearanceChoice).Show(false);
  Story().otkritiMenu = false;
  HoldBrowsingWhileLeaving();
  zaderzhkaVigodGarderob();
}

engine::Routine InventoryScrypt::zaderzhkaVigodGarderob() {
  co_await engine::Wait(kPressDelay);
  LookAddresses look;
  for (const OutfitType kind : kOutfitTypes) {
    if (kind == OutfitType::ACCESSORY && Shops().ShopAccessories.empty()) continue;
    // The right side of the assignment runs first, so a throw from SettleOffered leaves no blank
    // address in look.
    engine::Guarded(this, [&] { look[kind] = SettleOffered(kind); });
  }

  hideGarderob->hidePanel();
  canvas->sortingOrder = CanvasOrder::kStory;
  HideParicle();
  ZaderzhkaposleVihodaGarderob(look);

  Story().CurrentSlot().Progress->CurrentWardrobe = Story().SwitchGarderob;
  RememberWornClothes();
  _saveLoadService->MarkCurrentStoryProgressDirty(Story().LVL);
  MakeAScreenShotFaceGG();
  Savepersonazh();
  // At once, because this moves the positions, which the next shop will be using.
  Story().AddAllInWardrobeConstructor->AddAllInWardrobe();
}

/// Takes the shown item, or the first when the player may not have that one. Yields its address.
std::string InventoryScrypt::SettleOffered(OutfitType kind) {
  const ItemList offers = Offered(kind);
  int& position = Position(kind);
  const bool mustBeBought = kind == OutfitType::JEWELRY || kind == OutfitType::ACCESSORY;
  // Holds comes first, so the other two checks are not asked about a position outside the list.
  // Jewelry at position 1 that is not bought falls back to 0, while clothes at 1 stay if IsFree(1)
  // is true. The position is a reference, so the reset also changes the browsing state.
  if (!offers.Holds(position) || !(mustBeBought ? offers.IsBought(position) : offers.IsFree(position))) position = 0;
  pokupkaNaViboreVneshnosti->Buy(kind);
  pokupkaNaViboreVneshnosti->Apply(kind);

  if (kind == OutfitType::FACE && HasEyeColors()) {
    TellStoryOfFaceWithEyes(OfferedFaceWithEyes());
    return OfferedFaceWithEyes().SpriteEyesPlayer.at(numEyes);
  }
  if (kind == OutfitType::FACE) Story().numberFace = Story().NumberEmocii;
  if (kind != OutfitType::HAIR) TellStoryOfNumber(kind, offers);
  return offers.Address(position);
}

void InventoryScrypt::TellStoryOfFaceWithEyes(FaceWithEyes& face) {
  // The bounds-checked at() runs before Set, so a numEyes outside the list throws with nothing yet
  // told to the story.
  Story().Vars().Set(InkVar::kFace, face.numForInkEyesPlayer.at(numEyes));
  Story().Vars().Set(InkVar::kEyes, numEyes);
  Story().numberFace = numFace;
  Story().NumberEmocii = face.NomerEyesPlayerForEmocii.at(numEyes);
  SetWorn(OutfitType::FACE, face.Items().Key(numEyes));

  WornOutfit().Eyes = numEyes;
}

// The story goes on meanwhile. What it puts on the hero, or previews in a shop, is left alone.
void InventoryScrypt::ZaderzhkaposleVihodaGarderob(const LookAddresses& look) {
  for (const auto& [kind, address] : look) {
    Layer(kind).Wear(address, kRedressDelay);
    Story().Vars().Set(KindOf(kind).addressVariable, address);
  }
}

}  // namespace game
