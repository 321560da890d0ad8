/*
 * Fills the appearance choice whenever its panel is enabled: after a short delay it clears the
 * state in the shared inventory, selects the first item of each kind, previews those items, writes
 * counts and captions, and opens the first tab. Previews load in the background while the later
 * steps go on, and the one for the clothes reveals the hero. The story's number and the shop's
 * contents decide whether jewelry, accessories and eye colours take part.
 */
#include "game/wardrobe/screens/VkluchitMainGarderob.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/data/LoadDataOutfitsToStoriesConstuctor.h"
#include "game/wardrobe/engine/HideGarferobShop.h"
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "game/wardrobe/screens/FaceAndEyesTabs.h"

namespace game {
namespace {

constexpr auto kFillDelay = 0.01s;

constexpr int kExtraEyeColorStory = 22;
constexpr int kStoryOfTheStar = 4;  // Its hero starts with a jewel.

// Stories 4, 5 and 6 preview a jewel; 3 and 7 do not.
bool PreviewsJewelry(int story) { return story >= 4 && story <= 6; }

}  // namespace

REGISTER_COMPONENT(VkluchitMainGarderob);

void VkluchitMainGarderob::Describe(engine::Schema<VkluchitMainGarderob>& schema) {
  using Self = VkluchitMainGarderob;
  schema.Field("inkScript", &Self::inkScript).Required();
  schema.Field("inventoryScrypt", &Self::inventoryScrypt).Required();
  // Not required, unlike the references around it, so its uses stay behind HasEyeColors.
  schema.Field("chooseEyesInViborVneshnosti", &Self::chooseEyesInViborVneshnosti);
  schema.Field("showGarderobGarderobGame", &Self::showGarderobGarderobGame).Required();
  schema.Field("KolichestvoFace", &Self::KolichestvoFace);
  schema.Field("KolichestvoHair", &Self::KolichestvoHair);
  schema.Field("KolichestvoDress", &Self::KolichestvoDress);
  schema.Field("KolichestvoAccessories", &Self::KolichestvoAccessories);
}

void VkluchitMainGarderob::OnEnable() {
  // Set at once, ahead of the delayed filling.
  inventoryScrypt->proverka = inkScript->Vars().Int(InkVar::kAppearanceChoiceNumber);
  zagruzitVseVMainGarderob();
  showGarderobGarderobGame->Enter();
}

engine::Routine VkluchitMainGarderob::zagruzitVseVMainGarderob() {
  co_await engine::Wait(kFillDelay);
  InventoryScrypt& inventory = *inventoryScrypt;
  inventory.isHairShop = false;
  inventory.proverkaVihodGarderob = false;
  inventory.HairNow.clear();
  inventory.DressNow.clear();
  SetShown(inkScript->parentAccesuar, false);

  SelectFirstItems();
  PreviewItems();
  ShowCounts();
  ShowCaptions();
  inventory.ShowBalance();
  inkScript->LoadDataOutfitsToStories->LoadAll();
  OpenFirstTab();
}

void VkluchitMainGarderob::SelectFirstItems() {
  InventoryScrypt& inventory = *inventoryScrypt;
  for (const OutfitType kind : kOutfitTypes) inventory.Position(kind) = 0;
  if (!inventory.isHairColorChange) return;

  // With hair colours, position 0 alone does not settle the hairstyle; the colour of the first
  // offered code does. At least one code must be offered, since at(0) throws on an empty list.
  inventory.SelectFirstOfferedHair(inventory.HairCodesOf(HairSource::Offered).at(0).color);
}

void VkluchitMainGarderob::PreviewItems() {
  PreviewOutfit();
  PreviewFirst(OutfitType::HAIR);
  PreviewFirst(OutfitType::FACE);
  // Cleared in every story, so that a jewel put on earlier does not stay where none is previewed.
  // The accessory layer below follows the same rule.
  inventoryScrypt->Layer(OutfitType::JEWELRY).Clear();
  if (PreviewsJewelry(inkScript->LVL)) PreviewFirst(OutfitType::JEWELRY);
  inventoryScrypt->Layer(OutfitType::ACCESSORY).Clear();
  if (OffersAccessories()) PreviewFirst(OutfitType::ACCESSORY);
}

// The hero appears only once she is dressed.
engine::Task<> VkluchitMainGarderob::PreviewOutfit() {
  // If the preview yields false, the hero is not revealed from here.
  if (co_await PreviewFirst(OutfitType::CLOTHES)) inkScript->ShowHeroForDressing();
}

engine::Task<bool> VkluchitMainGarderob::PreviewFirst(OutfitType kind) {
  // Passes on the layer's own task, which lets PreviewOutfit await the result while PreviewItems
  // ignores it. Address 0 matches the positions that SelectFirstItems has set.
  return inventoryScrypt->Layer(kind).Show(inventoryScrypt->Offered(kind).Address(0));
}

void VkluchitMainGarderob::ShowCounts() {
  InventoryScrypt& inventory = *inventoryScrypt;
  const auto offered = [&](OutfitType kind) { return inventory.Offered(kind).Count(); };

  const int faces = HasEyeColors() ? chooseEyesInViborVneshnosti->FaceCount() : offered(OutfitType::FACE);
  // vsegoNomerov is one less than the number of hairstyles: 4 shows as 5.
  const int hairstyles = inventory.isHairColorChange ? inventory.vsegoNomerov + 1 : offered(OutfitType::HAIR);
  SetCaption(KolichestvoFace, std::to_string(faces));
  SetCaption(KolichestvoHair, std::to_string(hairstyles));
  ShowCountOfSeveral(KolichestvoDress, offered(OutfitType::CLOTHES));
  if (OffersAccessories()) ShowCountOfSeveral(KolichestvoAccessories, offered(OutfitType::ACCESSORY));
}

void VkluchitMainGarderob::ShowCaptions() {
  InventoryScrypt& inventory = *inventoryScrypt;
  for (const OutfitType kind : {OutfitType::FACE, OutfitType::HAIR, OutfitType::CLOTHES, OutfitType::ACCESSORY}) {
    // With no accessories in the shop there is no first item to name.
    if (kind == OutfitType::ACCESSORY && !OffersAccessories()) continue;
    inventory.ShowCaption(kind, inventory.Offered(kind).Name(0, _l10nService->CurrentLang()));
  }
  // Jewelry is captioned with a message chosen by story, not with an item's name.
  const char* jewelry = inkScript->LVL == kStoryOfTheStar ? "AppearanceStarFromTheSky" : "AppearanceNoDecorations";
  SetCaption(inventory.txtWhatmakeUp, _l10nService->Message(jewelry));
}

void VkluchitMainGarderob::OpenFirstTab() {
  if (!HasEyeColors()) return inventoryScrypt->WhatChooseBody(0);
  // The first colour goes with the first face, and is set before the eye tabs start.
  inventoryScrypt->numEyes = 0;
  chooseEyesInViborVneshnosti->StartVoborVneshnosti();
  chooseEyesInViborVneshnosti->WhatChoose(0);
}

bool VkluchitMainGarderob::HasEyeColors() const { return inventoryScrypt->HasEyeColors({kExtraEyeColorStory}); }

bool VkluchitMainGarderob::OffersAccessories() const { return !inventoryScrypt->Shops().ShopAccessories.empty(); }

}  // namespace game
