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

void CreateGG::StartAnimation() {
  _myInk.Inknm = Vars().Speaker();
  _myInk.GoPlayer->SetActive(false);
  const bool standsLeft = Vars().IsZero(InkVar::kHeroOnRight);
  const AllAnimationForHistory& animations = *_myInk.allAnimationForHistory;
  Face(_myInk.GoPlayer, !standsLeft);
  PlayEntry(_myInk.GoPlayer, standsLeft ? animations.pers2 : animations.pers1);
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

void CreateGG::ShowOutfitLayers(bool areShown) {
  for (const auto& layer :
       {_myInk.GOHairPersong, _myInk.GODressPersong, _myInk.GOUkrasheniePersong, _myInk.parentAccessories}) {
    layer->SetActive(areShown);
  }
  _myInk.persBool = !areShown;
}

void CreateGG::CreateStandartGg() { EnterUnlessCameraMoves(); }
void CreateGG::CreateNotStandartGg() {}
engine::Task<bool> CreateGG::LoadTemplate(std::string) { co_return false; }

}  // namespace game
