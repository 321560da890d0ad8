/*
 * Sets up the in-story wardrobe whenever its panel is enabled: after a short wait it resets the
 * leaving flags, rebuilds the lists, dresses the hero, opens the first tab and reveals her once
 * her clothes are done. FillLists has to come before the steps that read lists, counts or
 * positions. The selection lives in the shared inventory, so the filter switch can repeat the
 * filling, tab and dressing steps on its own. The eyes variant replaces just the tab opening, the
 * face count and the face dressing.
 */
#include "game/wardrobe/screens/VklichitGarderobGame.h"

#include <algorithm>
#include <set>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/progress/ProgressService.h"
#include "game/story/controller/MyInk.h"
#include "game/story/tap/TurnOnOffBlur.h"
#include "game/wardrobe/data/AddAllInWardrobeConstructor.h"
#include "game/wardrobe/engine/HideGarferobShop.h"
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "game/wardrobe/screens/FaceAndEyesTabs.h"
#include "game/wardrobe/screens/ShowBuyedAvailable.h"

namespace game {
namespace {
constexpr auto kOpeningDelay = 0.1s;
}

REGISTER_COMPONENT(VklichitGarderobGame);
REGISTER_COMPONENT(VklichitGarderobGameEyes);

void VklichitGarderobGame::Describe(engine::Schema<VklichitGarderobGame>& schema) {
  using Self = VklichitGarderobGame;
  schema.Field("inventoryScrypt", &Self::inventoryScrypt).Required();
  schema.Field("InkScript", &Self::InkScript).Required();
  schema.Field("showGarderobGarderobGame", &Self::showGarderobGarderobGame).Required();
  schema.Field("showBuyedAvailable", &Self::showBuyedAvailable).Required();
  schema.Field("KolichestvoFace", &Self::KolichestvoFace);
  schema.Field("KolichestvoHair", &Self::KolichestvoHair);
  schema.Field("KolichestvoDress", &Self::KolichestvoDress);
  schema.Field("KolichestvoUkrasheniya", &Self::KolichestvoUkrasheniya);
  schema.Field("KolichestvoAccessories", &Self::KolichestvoAccessories);
  schema.Field("BtnForNpcInWardrob", &Self::BtnForNpcInWardrob);
}

void VklichitGarderobGame::OnEnable() {
  showGarderobGarderobGame->Enter();
  // Not awaited: the blur is turned off without waiting for the panel to be filled.
  Vkluchit();
  InkScript->TurnOnOffBlur->TurnOff();
}

engine::Routine VklichitGarderobGame::Vkluchit() {
  co_await engine::Wait(kOpeningDelay);
  InventoryScrypt& inventory = *inventoryScrypt;
  // First, so that the player can leave whatever else fails.
  inventory.vozmozhnostTapnutGotovoInGarderob = inventory.proverkaVihodizGarderobaBezVibora = false;
  inventory.ProverkaPovtornogoNazhatiyanaKupitUkrasheniya = false;
  StartShowBtnForNpcInWarderob();

  showBuyedAvailable->ShowButtons();
  inventory.ShowBalance();
  SetShown(InkScript->parentAccesuar, false);
  FillLists();
  // Needs the rebuilt accessory list, and comes after FillLists has captioned the worn items so
  // that its own message is the one that stays.
  ShowAccessoriesCaption();
  // Held rather than awaited here, so the tab opens while the clothes still load; the await
  // further down keeps the hero back until they are done.
  const engine::Task<> dressing = DressHero();
  OpenTab(0);
  co_await dressing;
  InkScript->ShowHeroForDressing();
}

void VklichitGarderobGame::FillLists() {
  InventoryScrypt& inventory = *inventoryScrypt;
  // Must come first: the search for the worn face, the captions and the counts below all read the
  // rebuilt lists.
  InkScript->AddAllInWardrobeConstructor->AddAllInWardrobe();
  const Outfit& worn = inventory.WornOutfit();
  // A face that the lists lack shows in the first colour, as on the figure; its saved colour waits in the save.
  const bool isWornListed = std::ranges::any_of(inventory.ListForEyesPlayer, [&](FaceWithEyes* face) {
    return face->Items().Find(worn.FaceName.value_or("")).has_value();
  });
  // With saved colour 2, a listed face gives 2, and a face that the filter has removed gives 0. If
  // there are no faces with eyes at all, the saved number is kept.
  inventory.numEyes = isWornListed || inventory.ListForEyesPlayer.empty() ? worn.Eyes : 0;
  for (const OutfitType kind : kOutfitTypes) inventory.ShowWornCaption(kind);

  SetCaption(KolichestvoFace, std::to_string(FaceCount()));
  SetCaption(KolichestvoHair, std::to_string(HairCount()));
  SetCaption(KolichestvoDress, std::to_string(inventory.Listed(OutfitType::CLOTHES).Count()));
  SetCaption(KolichestvoUkrasheniya, std::to_string(inventory.Listed(OutfitType::JEWELRY).Count()));
  SetCaption(KolichestvoAccessories, std::to_string(inventory.Listed(OutfitType::ACCESSORY).Count()));
}

int VklichitGarderobGame::FaceCount() const { return inventoryScrypt->Listed(OutfitType::FACE).Count(); }

int VklichitGarderobGame::HairCount() const {
  if (!inventoryScrypt->isHairColorChange) return inventoryScrypt->Listed(OutfitType::HAIR).Count();
  const Numbers& styles = InkScript->AddAllInWardrobeConstructor->listNumsHairs;
  // Counts each style once however often it occurs: {3, 3, 5} gives 2. The parentheses matter,
  // since braces would build a set of the two iterators.
  return static_cast<int>(std::set(styles.begin(), styles.end()).size());
}

void VklichitGarderobGame::ShowAccessoriesCaption() {
  // A single entry is no choice, so the count is hidden for one item as well as for none.
  const bool hasChoice = inventoryScrypt->Listed(OutfitType::ACCESSORY).Count() > 1;
  SetOpacity(KolichestvoAccessories, hasChoice ? 1 : 0);
  if (!hasChoice) inventoryScrypt->ShowCaption(OutfitType::ACCESSORY, _l10nService->Message("WithoutAccessories"));
}

void VklichitGarderobGame::OpenTab(int tab) { inventoryScrypt->WhatChooseBodyGarderobGame(tab); }

engine::Task<> VklichitGarderobGame::DressHero() {
  DressFace();
  // These tasks are started and dropped, so a slow hairstyle or jewel does not hold up the caller.
  // Only the clothes decide when dressing ends.
  for (const OutfitType kind : {OutfitType::HAIR, OutfitType::JEWELRY, OutfitType::ACCESSORY}) ShowListed(kind);
  co_await ShowListed(OutfitType::CLOTHES);
}

engine::Task<> VklichitGarderobGame::ShowListed(OutfitType kind) {
  const ItemList items = inventoryScrypt->Listed(kind);
  const int position = inventoryScrypt->Position(kind);
  // If the position is not in the list, the layer is left as it is and the task ends at once.
  if (items.Holds(position)) co_await inventoryScrypt->Layer(kind).Show(items.Address(position));
}

void VklichitGarderobGame::DressFace() { ShowListed(OutfitType::FACE); }

void VklichitGarderobGame::StartShowBtnForNpcInWarderob() {
  for (int character = 0; character < std::ssize(BtnForNpcInWardrob); ++character) {
    SetShown(BtnForNpcInWardrob[character], CanShowWardrobeNpcButton(character));
  }
}

bool VklichitGarderobGame::CanShowWardrobeNpcButton(int character) const {
  const int story = InkScript->LVL;
  const StoryData& data = *_progressService->GetStoryDataInfo(story).Data;
  const auto isLookOfCharacter = [&](const NpcOutfit& look) {
    // Both numbers must match: a look for character 2 of another story does not bring up button 2
    // here.
    return look.StoryId == story && look.WardrobeId == character;
  };
  return data.HasRouletteNPC(character) || std::ranges::any_of(data.PremiumNPCs, isLookOfCharacter);
}

void VklichitGarderobGameEyes::Describe(engine::Schema<VklichitGarderobGameEyes>& schema) {
  schema.Extends<VklichitGarderobGame>();
  schema.Field("chooseEyesInWardrobe", &VklichitGarderobGameEyes::chooseEyesInWardrobe).Required();
}

void VklichitGarderobGameEyes::OpenTab(int tab) { chooseEyesInWardrobe->WhatChooseWardrobe(tab); }

// Counts faces, not colours: a face with three eye colours adds one.
int VklichitGarderobGameEyes::FaceCount() const { return static_cast<int>(inventoryScrypt->ListForEyesPlayer.size()); }

void VklichitGarderobGameEyes::DressFace() {
  InventoryScrypt& inventory = *inventoryScrypt;
  // Without any face with eyes, the plain face list is used, as in the base class.
  if (inventory.ListForEyesPlayer.empty()) return VklichitGarderobGame::DressFace();
  const FaceWithEyes& face = inventory.ListedFaceWithEyes();
  // One index picks both the emotion number and the picture, which keeps them on the same colour.
  // It must be within both lists, as at() throws otherwise, so FillLists has to settle numEyes
  // first.
  InkScript->NumberEmocii = face.NomerEyesPlayerForEmocii.at(inventory.numEyes);
  inventory.Layer(OutfitType::FACE).Show(face.SpriteEyesPlayer.at(inventory.numEyes));
}

}  // namespace game
