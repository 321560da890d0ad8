#include "game/wardrobe/screens/PerenosInventory.h"
#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "game/core/SceneNames.h"
#include "game/story/view/AllAnimationForHistory.h"
#include "game/wardrobe/engine/Controls.h"
#include "game/wardrobe/engine/HideGarferobShop.h"

namespace game {
namespace {

constexpr auto kArrowLockTime = 0.3s;
constexpr auto kFadeOutTime = 0.15s;
constexpr auto kDarkBeforeSwitch = 0.46s;
constexpr auto kDarkeningAfterSwitch = 2.15s;
constexpr auto kDoneDelay = 0.4s;
constexpr auto kSlideOutTime = 0.5s;
constexpr auto kDarkBeforeExit = 0.75s;

}  // namespace

void PerenosInventory::WhatChooseBodyGarderobGame(int numpanel) {
  const TabBar tabs{panelWhatChooseGarderobGame, btnImageActiveGarderobGame, GarderobBtnSpriteOnGarderobGame,
                    GarderobBtnSpriteOfGarderobGame};
  const auto kind = tabs.Open(numpanel);
  if (!kind) return;
  _flippedKind = kind;
  ArrowPair{StrelkaLeft, StrelkaRight}.Show(_shelves[*kind].ids.size() > 1);
}

void PerenosInventory::Flip(bool forward) {
  if (_phase != Phase::Browsing || !_flippedKind || povtornoenazhatieNaknopkuStrelki) return;
  Disactive();
  FlipItem(*_flippedKind, forward);
}

engine::Routine PerenosInventory::Disactive() {
  povtornoenazhatieNaknopkuStrelki = true;
  co_await engine::Wait(kArrowLockTime);
  povtornoenazhatieNaknopkuStrelki = false;
}

engine::Routine PerenosInventory::FlipItem(OutfitType kind, bool forward) {
  if (_shelves[kind].ids.empty()) co_return;
  const AllAnimationForHistory& animations = *allAnimationForHistory;
  if (kind == OutfitType::FACE) {
    FadeFigureOut(forward ? animations.pers_Hide_Right : animations.pers_Hide_Left);
  } else {
    FadeFigureOut(forward ? animations.GarderobPers : animations.GarderobPers1);
  }
  co_await engine::Wait(kFadeOutTime);
  StepShelf(kind, forward);
  ChangeItem(kind);
}

void PerenosInventory::StepShelf(OutfitType kind, bool forward) {
  if (IsInColorGroups(kind)) {
    const int lastGroup = HighestGroup(listHairWithNumColor);
    numHairForChoose = NextGroup(listHairWithNumColor, numHairForChoose, lastGroup, forward).value_or(0);
    return SelectHairGroup();
  }
  Shelf& shelf = _shelves[kind];
  shelf.position = StepAround(shelf.position, static_cast<int>(shelf.ids.size()), forward);
}

void PerenosInventory::chooseColorHairInWardrobe(int numColorBtn) {
  if (_phase == Phase::Browsing && !listHairWithNumColor.empty()) startChooseHairInWardrobe(numColorBtn);
}

engine::Routine PerenosInventory::startChooseHairInWardrobe(int color) {
  FadeFigureOut(allAnimationForHistory->GarderobPers);
  co_await engine::Wait(kFadeOutTime);
  numColor = color;
  SelectHairGroup();
  ChangeItem(OutfitType::HAIR);
}

void PerenosInventory::ChooseEyeWardrobes(int num) {
  if (_phase != Phase::Browsing || _shelves[OutfitType::FACE].ids.empty()) return;
  numEyes = num;
  MoveFrame(_eyeColorFrame, _eyeColorButtons, numEyes);
  ShowName(OutfitType::FACE);
  LoadShownItem(OutfitType::FACE);
}

void PerenosInventory::GetFace() {
  Place(OutfitType::FACE, FGG);
  FadeFigureIn();
}

engine::Routine PerenosInventory::ChangeItem(OutfitType kind) {
  ShowName(kind);
  co_await LoadShownItem(kind);
  FadeFigureIn();
}

void PerenosInventory::FadeFigureOut(engine::Controller motion) {
  Animate(personag, std::move(motion));
  Animate(GOrawImage, allAnimationForHistory->RawImageWardrobHidePers);
}

// A figure that left to one side comes back from the other.
void PerenosInventory::FadeFigureIn() {
  const AllAnimationForHistory& animations = *allAnimationForHistory;
  const engine::Controller motion = personag->Get<engine::Animator>()->GetController();
  if (motion == animations.pers_Hide_Left) Animate(personag, animations.pers1_Show_Left);
  if (motion == animations.pers_Hide_Right) Animate(personag, animations.pers1_Show_Right);
  Animate(GOrawImage, animations.RawImageWardrobShowPers);
}

void PerenosInventory::PomenyatGarderob(int numGard) {
  if (_phase != Phase::Browsing) return;
  _phase = Phase::Loading;
  zatemnenie->SetActive(false);  // The last darkening may not be over: this one starts afresh.
  Restart(DarkenFor(kDarkBeforeSwitch + kDarkeningAfterSwitch));
  zapuskSleduushiiGarderob(numGard);
}

engine::Routine PerenosInventory::zapuskSleduushiiGarderob(int wardrobe) {
  co_await engine::Wait(kDarkBeforeSwitch);
  numberGarderob = wardrobe;
  _shelves.clear();
  listHairWithNumColor.clear();
  GOrawImage->SetActive(false);
  ReleaseItems();
  for (const OutfitType kind : kOutfitTypes) DisplayOf(kind).parent->DestroyChildren();
  PeredachaFaceVSpisok();
}

void PerenosInventory::VihodGotovoVMainMenu() { zapuskvihodMainMenu(kDoneDelay); }

void PerenosInventory::VihodVMainMenu() { zapuskvihodMainMenu({}); }

engine::Routine PerenosInventory::zapuskvihodMainMenu(engine::Seconds delay) {
  if (std::exchange(_phase, Phase::Leaving) == Phase::Leaving) co_return;
  if (delay > engine::Seconds::zero()) co_await engine::Wait(delay);
  BtnHide->hidePanel();
  co_await engine::Wait(kSlideOutTime);
  zatemnenieVihod->SetActive(true);
  co_await engine::Wait(kDarkBeforeExit);

  const engine::LoadHandle page = engine::Library().LoadScene(scenes::kStoryPage);
  if (co_await page) co_return;
  // Staying in the dark would leave the player no way to try again.
  engine::LogError("The story page failed to load: {}", page.Error());
  zatemnenieVihod->SetActive(false);
  BtnHide->showPanel();
  _phase = Phase::Browsing;
}

}  // namespace game
