/*
 * Lets the player step through faces and pick an eye colour, with the price, caption and preview
 * following the choice. The shared base does the stepping and picking, and asks its two subclasses
 * for the number of faces, the panel, the shown face and its cost: one takes them from a shop's
 * offer, the other from the wardrobe's list. The picked face and colour are numFace and numEyes in
 * InventoryScrypt. Both subclasses let InventoryScrypt open the tab first and put their own arrow
 * handlers in place afterwards.
 */
#include "game/wardrobe/screens/FaceAndEyesTabs.h"

#include "engine/Engine.h"
#include "game/core/IL10nService.h"
#include "game/progress/ProgressService.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {
namespace {

constexpr int kFaceTab = 0;
constexpr int kSkinTab = 5;  // For panels that keep skin and eyes on two tabs.

}  // namespace

void FaceAndEyesTabs::Describe(engine::Schema<FaceAndEyesTabs>& schema) {
  schema.Field("inventoryScrypt", &FaceAndEyesTabs::inventoryScrypt).Required();
  schema.Field("myInk", &FaceAndEyesTabs::myInk).Required();
  schema.Field("eyeColorButtons", &FaceAndEyesTabs::_eyeColorButtons);
  schema.Field("eyeColorFrame", &FaceAndEyesTabs::_eyeColorFrame);
}

// The parameters are references to the inventory's own handlers, so the assignments replace what
// the arrows did before.
void FaceAndEyesTabs::BindFaceArrows(std::function<void()>& left, std::function<void()>& right) {
  const engine::Ref<FaceAndEyesTabs> self = this;
  left = [self] { self->StepFace(false); };
  right = [self] { self->StepFace(true); };
}

engine::Routine FaceAndEyesTabs::StepFace(bool forward) {
  if (FaceCount() == 0) co_return;
  co_await inventoryScrypt->Fade().OutForFace(forward);
  // Set before the price is shown, because the appearance choice looks the cost up by numFace.
  // numEyes is left alone, so the next face appears in the eye colour picked last.
  inventoryScrypt->numFace = StepAround(inventoryScrypt->numFace, FaceCount(), forward);
  ShowFacePrice();
  ShowFaceCaption();
  inventoryScrypt->Preview(OutfitType::FACE, ShownAddress());
}

void FaceAndEyesTabs::PickEyes(int color) {
  // The order matters: ShownFace needs a face to return, so the count is checked before it. A
  // colour that the face does not hold leaves the old choice in place. The price is not refreshed
  // below, since neither subclass makes it depend on the colour.
  if (inventoryScrypt->IsBrowsingHeld() || FaceCount() == 0 || !ShownFace().Items().Holds(color)) return;
  inventoryScrypt->numEyes = color;
  FrameEyeColor();
  ShowFaceCaption();
  inventoryScrypt->Preview(OutfitType::FACE, ShownAddress());
}

// The label is what the open tab charges, and that may no longer be the face's.
void FaceAndEyesTabs::ShowFacePrice() const {
  if (inventoryScrypt->NaznachitMetodNaKnopkuKupitVibrat != BuyAction{Panel(), OutfitType::FACE}) return;
  inventoryScrypt->Buttons(Panel()).Show(ShownFaceCost());
}

void FaceAndEyesTabs::FrameEyeColor() const { MoveFrame(_eyeColorFrame, _eyeColorButtons, inventoryScrypt->numEyes); }

void FaceAndEyesTabs::ShowFaceCaption() const {
  const std::string& name = ShownFace().Items().Name(inventoryScrypt->numEyes, _l10nService->CurrentLang());
  inventoryScrypt->ShowCaption(OutfitType::FACE, name);
}

const std::string& FaceAndEyesTabs::ShownAddress() const {
  return ShownFace().SpriteEyesPlayer.at(inventoryScrypt->numEyes);
}

// ---- The appearance choice

REGISTER_COMPONENT(ChooseEyesInViborVneshnosti);

void ChooseEyesInViborVneshnosti::Describe(engine::Schema<ChooseEyesInViborVneshnosti>& schema) {
  schema.Extends<FaceAndEyesTabs>();
  schema.Handler("WhatChoose", &ChooseEyesInViborVneshnosti::WhatChoose);
  schema.Handler("ChooseEyes", &ChooseEyesInViborVneshnosti::ChooseEyes);
}

void ChooseEyesInViborVneshnosti::StartVoborVneshnosti() {
  // Has to come before GetPurchasedFaceEyes, which takes its list of faces from numShop.
  numShop = myInk->Vars().Int(InkVar::kFaceShopNumber);
  HeroOutfits& purchased = _progressService->GetStoryDataInfo(myInk->LVL).Data->PurchasedHeroOutfits;
  GetPurchasedFaceEyes(purchased.GetWardrobe(myInk->SwitchGarderob));
  FrameEyeColor();
}

// With three faces on offer and face 1 in the wardrobe, face 1 is marked, and 0 and 2 are left as
// they are; no mark is removed here.
void ChooseEyesInViborVneshnosti::GetPurchasedFaceEyes(const Wardrobe& wardrobe) {
  const ItemList faces = inventoryScrypt->Shops().Items(OutfitType::FACE, numShop);
  for (int face = 0; face < faces.Count(); ++face) {
    if (wardrobe.HasFace(face)) faces.MarkOwned(face);
  }
}

void ChooseEyesInViborVneshnosti::WhatChoose(int numpanel) {
  InventoryScrypt& inventory = *inventoryScrypt;
  inventory.WhatChooseBody(numpanel);
  if (numpanel == kFaceTab || numpanel == kSkinTab) {
    BindFaceArrows(inventory.BtnLeftGarderobi, inventory.BtnRightGarderobi);
  }
  if (numpanel == kSkinTab) inventory.Arrows(Panel()).Show(true);
}

int ChooseEyesInViborVneshnosti::FaceCount() const {
  const ShopEyesPlayer& offer = inventoryScrypt->Shops().shopEyesPlayer.at(inventoryScrypt->proverka);
  return static_cast<int>(offer.buyWhatKindSkinForEyesPlayer.size());
}

DressingPanel ChooseEyesInViborVneshnosti::Panel() const { return DressingPanel::AppearanceChoice; }

FaceWithEyes& ChooseEyesInViborVneshnosti::ShownFace() const { return inventoryScrypt->OfferedFaceWithEyes(); }

// The plain record of the same faces carries their prices.
int ChooseEyesInViborVneshnosti::ShownFaceCost() const {
  // StepFace keeps numFace within the eye-colour record, so the plain one must list the same faces
  // in the same order.
  return inventoryScrypt->Offered(OutfitType::FACE).Cost(inventoryScrypt->numFace);
}

// ---- The in-story wardrobe

REGISTER_COMPONENT(ChooseEyesInWardrobe);

void ChooseEyesInWardrobe::Describe(engine::Schema<ChooseEyesInWardrobe>& schema) {
  schema.Extends<FaceAndEyesTabs>();
  schema.Handler("WhatChooseWardrobe", &ChooseEyesInWardrobe::WhatChooseWardrobe);
  schema.Handler("ChooseEyeWardrobes", &ChooseEyesInWardrobe::ChooseEyeWardrobes);
}

void ChooseEyesInWardrobe::WhatChooseWardrobe(int numpanel) {
  InventoryScrypt& inventory = *inventoryScrypt;
  inventory.WhatChooseBodyGarderobGame(numpanel);
  if (numpanel == kSkinTab) inventory.Arrows(Panel()).Show(false);
  if (numpanel != kFaceTab) return;

  BindFaceArrows(inventory.BtnLeftGarderobiGame, inventory.BtnRightGarderobiGame);
  // No faces: neither arrows nor a price. One face: a price but no arrows. Two or more: both.
  inventory.Arrows(Panel()).Show(FaceCount() > 1);
  FrameEyeColor();
  if (FaceCount() > 0) ShowFacePrice();
}

int ChooseEyesInWardrobe::FaceCount() const { return static_cast<int>(inventoryScrypt->ListForEyesPlayer.size()); }

DressingPanel ChooseEyesInWardrobe::Panel() const { return DressingPanel::Wardrobe; }

FaceWithEyes& ChooseEyesInWardrobe::ShownFace() const { return inventoryScrypt->ListedFaceWithEyes(); }

int ChooseEyesInWardrobe::ShownFaceCost() const { return ShownFace().Items().Cost(0); }

void ChooseEyesInWardrobe::ShowFaceCaption() const {
  // The key belongs to the shown eye colour, so the worn face in another colour counts as worn
  // only if the keys are equal. The qualified call skips the override; a plain one would call this
  // method again without end.
  if (ShownFace().Items().Key(inventoryScrypt->numEyes) != inventoryScrypt->FaceNow) {
    return FaceAndEyesTabs::ShowFaceCaption();
  }
  inventoryScrypt->ShowWornCaption(OutfitType::FACE);
}

}  // namespace game
