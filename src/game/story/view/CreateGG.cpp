/*
 * Chooses the hero's picture, loads it when it differs from the one shown, and plays her entry. A
 * zero kHeroVariant leads to the worn face with its outfit layers, any other value to a variant
 * without them. Two values in MyInk carry the state from line to line: persBool is true while the
 * outfit layers are hidden, and WhatLitleGven holds the number of the variant loaded last, or 0.
 */
#include "game/story/view/CreateGG.h"

#include "engine/ui/Canvas.h"
#include "game/core/IL10nService.h"
#include "game/story/controller/MyInk.h"
#include "game/story/view/AllAnimationForHistory.h"
#include "game/story/view/EmotionOverlays.h"
#include "game/story/view/NameMatching.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {
namespace {

/// In this story the hero's canvas keeps its order while she shows this emotion.
constexpr int kStoryWithSunkenEmotion = 5;
constexpr int kSunkenEmotion = 14;

}  // namespace

// Without eye colours this is the first catalogued face. Otherwise it is the first colour of the
// first face in the wardrobe that SwitchGarderob selects, and at() throws if one of those lists is
// too short.
std::string FirstFaceAddress(const MyInk& myInk) {
  InventoryScrypt& inventory = *myInk.inventoryScrypt;
  const auto& withEyes = inventory.Catalogue().allEyesPlayer;
  if (withEyes.empty()) return inventory.Catalogued(OutfitType::FACE).Address(0);
  return withEyes.at(myInk.SwitchGarderob).AllForEyesPlayer.at(0).SpriteEyesPlayer.at(0);
}

void CreateGG::CreateCharacter() {
  _myInk.NumEmotionOfGGNow = 0;
  if (Vars().IsZero(InkVar::kHeroVariant)) {
    CreateStandartGg();
  } else {
    CreateNotStandartGg();
  }
  _myInk.canvas->sortingOrder = CanvasOrder::kStory;
  _myInk.smenaLocaciiForPlayer = false;
}

void CreateGG::CreateStandartGg() {
  const int requestedFace = Vars().Int(InkVar::kChangeFace);
  // With no new face requested and the outfit layers showing, the worn face is already loaded and
  // only has to enter. A true persBool means a variant came before, so the worn face must be
  // loaded again.
  if (requestedFace == 0 && !_myInk.persBool) return EnterUnlessCameraMoves();

  // Forgets the variant. Otherwise, after variant 2, the worn face and variant 2 again,
  // CreateNotStandartGg would find 2 equal to 2 and bring in the worn face.
  _myInk.WhatLitleGven = 0;
  if (requestedFace != 0) {
    if (_myInk.inventoryScrypt->HasEyeColors()) {
      // The script counts faces from 1 because 0 means no request: a request of 3 becomes
      // catalogue index 2.
      ChangeFaceWithEyes(requestedFace - 1);
    } else {
      ChangeFace(requestedFace - 1);
    }
    Vars().Set(InkVar::kFaceAddress, WornFaceAddress());
    // The request is used up here, or each later line would change the face again and undo a
    // choice made in between.
    Vars().Set(InkVar::kChangeFace, 0);
  }
  CreateCharacterFromRemoteAsset(WornFaceAddress());
}

void CreateGG::CreateNotStandartGg() {
  const int variant = Vars().Int(InkVar::kHeroVariant);
  if (_myInk.WhatLitleGven == variant) {
    EnterUnlessCameraMoves();
  } else {
    CreateCharacterFromRemoteAsset(VariantAddress(variant));
    _myInk.WhatLitleGven = variant;
  }
  ShowOutfitLayers(false);
}

// Falls back to the first catalogue face while the player owns none. Otherwise numberFace picks
// the owned face and, in stories with eye colours, numEyes picks its colour.
std::string CreateGG::WornFaceAddress() const {
  const InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  if (inventory.spisokFaceFileName.empty() && inventory.ListForEyesPlayer.empty()) return FirstFaceAddress(_myInk);
  if (!inventory.HasEyeColors()) return inventory.spisokFaceFileName.at(_myInk.numberFace);
  return inventory.ListForEyesPlayer.at(_myInk.numberFace)->SpriteEyesPlayer.at(inventory.numEyes);
}

std::string CreateGG::VariantAddress(int variant) const {
  const NumLVL& catalogue = _myInk.inventoryScrypt->Catalogue();
  const int face = Vars().Int(InkVar::kFace);
  // Variants count from 1, so variant 1 reads entry 0; the face and eye indexes from the script
  // are used as they are.
  if (!_myInk.inventoryScrypt->HasEyeColors())
    return catalogue.allFacesDrugaya.at(variant - 1).allNameFaceFile.at(face);
  const auto& faces = catalogue.allFaceDrugayaEyes.at(variant - 1).allFaceDrugayaEyesFace;
  return faces.at(face).spriteDrugayaGG.at(Vars().Int(InkVar::kEyes));
}

void CreateGG::ChangeFace(int catalogueIndex) {
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  const std::string target = inventory.Catalogued(OutfitType::FACE).Key(catalogueIndex);
  for (int index = 0; index < std::ssize(inventory.spisokFaceRu); ++index) {
    // The catalogue index is turned into a name because the owned faces have an order of their
    // own. The loop runs to the end, so the last match is worn; with no match the worn face stays.
    if (NamesEntry(target, inventory.spisokFaceRu[index])) Wear(index, inventory.spisokFaceRu[index]);
  }
}

void CreateGG::ChangeFaceWithEyes(int catalogueIndex) {
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  // Both sides of the comparison use the current language and the same eye colour, with spaces
  // removed; what Wear receives is the key, not this name.
  const auto nameOf = [&](FaceWithEyes& face) {
    return WithoutSpaces(face.Items().Name(inventory.numEyes, _l10nService->CurrentLang()));
  };
  const std::string target =
      nameOf(inventory.Catalogue().allEyesPlayer.at(_myInk.SwitchGarderob).AllForEyesPlayer.at(catalogueIndex));
  for (int index = 0; index < std::ssize(inventory.ListForEyesPlayer); ++index) {
    FaceWithEyes& face = *inventory.ListForEyesPlayer[index];
    if (nameOf(face) == target) Wear(index, face.Items().Key(inventory.numEyes));
  }
}

void CreateGG::Wear(int index, const std::string& russianName) {
  _myInk.numberFace = index;
  _myInk.inventoryScrypt->SetWorn(OutfitType::FACE, russianName);
}

engine::Task<bool> CreateGG::LoadTemplate(std::string address) {
  const bool isPlaced = co_await _myInk.inventoryScrypt->Layer(FigureLayer::Face).Show(address);
  // Set only once a face has really been placed; a failed load leaves the flag as it was.
  if (isPlaced) _myInk.perviZapuskPlayerAddress = true;
  co_return isPlaced;
}

void CreateGG::StartAnimation() {
  _myInk.Inknm = Vars().Speaker();
  _myInk.GoPlayer->SetActive(false);
  const bool standsLeft = Vars().IsZero(InkVar::kHeroOnRight);
  const AllAnimationForHistory& animations = *_myInk.allAnimationForHistory;
  Face(_myInk.GoPlayer, !standsLeft);
  PlayEntry(_myInk.GoPlayer, standsLeft ? animations.pers2 : animations.pers1);
  // Brings the outfit back only after a variant had hidden it, and not while a variant is still
  // shown.
  if (_myInk.persBool && Vars().IsZero(InkVar::kHeroVariant)) ShowOutfitLayers(true);
  _myInk.smenaLocaciiForPlayer = false;
}

void CreateGG::CharacterContinuesTalk() {
  if (!Vars().IsZero(InkVar::kHeroVariant)) ShowOutfitLayers(false);
  if (_myInk.LVL != kStoryWithSunkenEmotion || _myInk.emociya != kSunkenEmotion) {
    _myInk.canvas->sortingOrder = CanvasOrder::kStory;
  }
  _myInk.smenaLocaciiForPlayer = false;
  if (_myInk.arrayEmociiGG) _myInk.arrayEmociiGG->EnableEmocii();
}

// Keeps persBool the exact opposite of the layers' visibility; switching a layer elsewhere without
// it would mislead CreateStandartGg.
void CreateGG::ShowOutfitLayers(bool areShown) {
  for (const auto& layer :
       {_myInk.GOHairPersong, _myInk.GODressPersong, _myInk.GOUkrasheniePersong, _myInk.parentAccessories}) {
    layer->SetActive(areShown);
  }
  _myInk.persBool = !areShown;
}

}  // namespace game
