/*
 * Leaves the wardrobe in two stages. A routine waits, darkens the screen and swaps the wardrobe's
 * background for the location in the dark, and `RunProcessing` then rebuilds the line's view from
 * the ink variables. Camera and speaker decide which figure is shown. Taps come back from a
 * routine of their own, which goes on after `RunProcessing` has returned.
 */
#include "game/wardrobe/data/ExitWardrobeConstructor.h"

#include "engine/render/Camera.h"
#include "game/story/controller/MyInk.h"
#include "game/story/tap/TurnOnOffBlur.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "game/story/view/AllAnimationForHistory.h"
#include "game/story/view/CreateCharacterInitializer.h"
#include "game/story/view/EmotionOverlays.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {
namespace {

constexpr auto kLeavingDelay = 2s;
constexpr engine::Vec3 kNpcPosition{1.35f, -1, 0};
constexpr engine::Vec3 kTurnedAround{0, 180, 0};

}  // namespace

// The swap waits for full darkness, or the player would see it. `GGOnScreen` may turn the hero
// during `RunProcessing`, so the rotation saved before the wardrobe is set after it and wins.
engine::Routine ExitWardrobeConstructor::ExitWardrobe() {
  co_await engine::Wait(kLeavingDelay);
  _myInk.DarkenScreen();
  co_await _myInk.WaitUntilDark();
  _myInk.SetWardrobeBackgroundActive(_myInk.SwitchGarderob, false);
  _myInk.location->SetActive(true);
  RunProcessing();
  _myInk.GoPlayer->SetRotation(_myInk.tmpPlayerRotationBeforWardrobe);
}

void ExitWardrobeConstructor::RunProcessing() {
  engine::Guarded(&Owner(), [this] { ShowSpeaker(); });
  _myInk.WhatLitleGven = 0;
  RestoreControls();
  Vars().Set(InkVar::kShop, 0);
  // Not awaited, so the lines below don't wait out its delay. While the camera moves, taps and
  // their hold stay as they are.
  if (Vars().CameraAtRest()) TurnOnMouseTap();
  _myInk.ShowBtnPhone();

  _myInk.TurnOnOffBlur->TurnOn();
  if (_myInk.EffectIs(SceneEffect::Drink)) _myInk.cam->postProcessing = true;
}

// The camera is tested before the speaker: while it moves, nobody is shown whoever speaks, and
// `npcBool` keeps its value because of the early return.
void ExitWardrobeConstructor::ShowSpeaker() {
  if (!Vars().CameraAtRest()) return LocationMoveNow();
  if (Vars().HeroSpeaks()) {
    GGOnScreen();
  } else if (IsNarratorOrHint(Vars().Speaker())) {
    NotCharactersOnScreen();
  } else {
    NpcOnScreen();
  }
  _myInk.npcBool = false;
}

void ExitWardrobeConstructor::GGOnScreen() {
  ShowEmotions();
  // The variable counts from one, with 0 for no variant: 1 shows entry 0 of the variant lists, 2
  // shows entry 1.
  if (!Vars().IsZero(InkVar::kHeroVariant)) ShowHeroVariant(Vars().Int(InkVar::kHeroVariant) - 1);
  _myInk.NumEmotionOfGGNow = 0;
  if (_myInk.arrayEmociiGG) _myInk.arrayEmociiGG->EnableEmocii();

  // On the right the hero is turned by 180 degrees and gets the other animation, so rotation and
  // animation must follow the same flag.
  const bool isOnRight = !Vars().IsZero(InkVar::kHeroOnRight);
  _myInk.GoPlayer->SetRotation(isOnRight ? kTurnedAround : engine::Vec3(0));
  Animate(_myInk.pers, isOnRight ? _myInk.allAnimationForHistory->pers1 : _myInk.allAnimationForHistory->pers2);
}

// A variant is one picture, with no clothes of the wardrobe's.
void ExitWardrobeConstructor::ShowHeroVariant(int variant) {
  // With eye colours the address is found by variant, face and eyes, otherwise by variant and
  // face. It is looked up before the face layer is cleared, so an index out of range throws while
  // the worn layers are still in place.
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  const NumLVL& catalogue = inventory.Catalogue();
  const int face = Vars().Int(InkVar::kFace);
  const std::string address =
      inventory.HasEyeColors()
          ? catalogue.allFaceDrugayaEyes.at(variant).allFaceDrugayaEyesFace.at(face).spriteDrugayaGG.at(
                Vars().Int(InkVar::kEyes))
          : catalogue.allFacesDrugaya.at(variant).allNameFaceFile.at(face);

  inventory.Layer(FigureLayer::Face).Clear();
  _myInk.createCharacterInitializer->InstantiateCharacter(MyInk::CREATE_GG, address);
  for (const auto& layer :
       {_myInk.GOHairPersong, _myInk.GODressPersong, _myInk.GOUkrasheniePersong, _myInk.parentAccessories})
    SetShown(layer, false);
  _myInk.persBool = true;
}

// Both remembered names are emptied before the character is created. The position is set
// afterwards, on whatever `pers` holds by then.
void ExitWardrobeConstructor::NpcOnScreen() {
  _myInk.GoPlayer->SetActive(false);
  ShowEmotions();
  _myInk.spriteNameNpc.clear();
  _myInk.Inknm.clear();
  _myInk.createCharacterInitializer->CreateCharacter(MyInk::CREATE_NPC);
  _myInk.pers->SetWorldPosition(kNpcPosition);
}

// Also drops the remembered character's name, which `LocationMoveNow` keeps.
void ExitWardrobeConstructor::NotCharactersOnScreen() {
  _myInk.GoPlayer->SetActive(false);
  _myInk.spriteNameNpc.clear();
  ShowEmotions();
  Animate(_myInk.templateEmocii, nullptr);
  Animate(_myInk.templateEmociiNPC, nullptr);
}

// Hides the hero for the length of the move. Unlike `NotCharactersOnScreen`, it enables the hero's
// emotions, if there are any.
void ExitWardrobeConstructor::LocationMoveNow() {
  _myInk.GoPlayer->SetActive(false);
  ShowEmotions();
  Animate(_myInk.templateEmocii, nullptr);
  if (_myInk.arrayEmociiGG) _myInk.arrayEmociiGG->EnableEmocii();
  Animate(_myInk.templateEmociiNPC, nullptr);
}

void ExitWardrobeConstructor::ShowEmotions() {
  SetShown(_myInk.parentEmocii, true);
  SetShown(_myInk.parentEmociiNPC, true);
}

// Undoes the wardrobe's screen layout: the story's own controls are shown, and the wardrobe's
// buttons and the settings' nodes hidden. No node is in both lists.
void ExitWardrobeConstructor::RestoreControls() {
  _myInk.ShowWardrobeIcon(true);
  _myInk.PutStoryCanvasInFront();
  for (const auto& node : {_myInk.OpenSetting, _myInk.panel, _myInk.panelTwo, _myInk.ButtonActivirovatBTNNastroiki})
    SetShown(node, true);
  for (const auto& node : {_myInk.garderobGame, _myInk.BtnVihodFromGarderob, _myInk.BtnNotBuyed, _myInk.BtnBuyed,
                           _myInk.CloseSetting, _myInk.GOOpenSettings}) {
    SetShown(node, false);
  }
  Animate(_myInk.OpenSetting, nullptr);
}

// The hold ends under waiting choices too: nothing else would end it, and the menu could then never give taps back.
engine::Routine ExitWardrobeConstructor::TurnOnMouseTap() {
  // Read before the wait, so a choice that appears or goes during the darkening doesn't change the
  // decision.
  const bool choicesAreWaiting = _myInk.ChoiceIsOnScreen();
  co_await engine::Wait(_myInk.DarkeningLength());
  if (!choicesAreWaiting) _myInk.EnableMouseTap->TurnOnTap();
  _myInk.RazreshenieNaTap = false;
}

}  // namespace game
