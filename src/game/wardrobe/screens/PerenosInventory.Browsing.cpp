/*
 * Answers the player's input in the wardrobe scene: tabs, arrows, colour buttons, a change of
 * wardrobe and the exits. Most changes follow one path: the figure fades out, the selection moves,
 * and `ChangeItem` names and loads the new item and fades it in. `_phase` guards the input, so
 * browsing stops while a wardrobe loads or the scene is being left. A change of wardrobe drops the
 * shelves and runs the loading stages again.
 */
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
  // A panel number that opens no tab leaves the arrows working on the former kind.
  if (!kind) return;
  _flippedKind = kind;
  ArrowPair{StrelkaLeft, StrelkaRight}.Show(_shelves[*kind].ids.size() > 1);
}

void PerenosInventory::Flip(bool forward) {
  if (_phase != Phase::Browsing || !_flippedKind || povtornoenazhatieNaknopkuStrelki) return;
  // Neither routine is awaited: the lock ends after 0.3 s whether or not the item has loaded by
  // then.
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
  // The selection moves after the fade, and before `ChangeItem`, which reads it to find the name
  // and address.
  co_await (kind == OutfitType::FACE ? Fade().OutForFace(forward) : Fade().Out(forward));
  StepShelf(kind, forward);
  ChangeItem(kind);
}

void PerenosInventory::StepShelf(OutfitType kind, bool forward) {
  if (IsInColorGroups(kind)) {
    const int lastGroup = HighestGroup(listHairWithNumColor);
    // For hair in colours the arrows move between styles, not between entries of the shelf;
    // `SelectHairGroup` then turns the style into a shelf position.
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
  co_await Fade().Out(true);
  // Just a wish: `SelectHairGroup` replaces it when it settles on another colour.
  numColor = color;
  SelectHairGroup();
  ChangeItem(OutfitType::HAIR);
}

void PerenosInventory::ChooseEyeWardrobes(int num) {
  if (_phase != Phase::Browsing || _shelves[OutfitType::FACE].ids.empty()) return;
  // The face on the shelf stays the same; `numEyes` picks the entry in that face's own list.
  numEyes = num;
  MoveFrame(_eyeColorFrame, _eyeColorButtons, numEyes);
  ShowName(OutfitType::FACE);
  LoadShownItem(OutfitType::FACE);
}

void PerenosInventory::GetFace() {
  if (FGG) Place(OutfitType::FACE, FGG);
  Fade().In();
}

engine::Routine PerenosInventory::ChangeItem(OutfitType kind) {
  ShowName(kind);
  co_await LoadShownItem(kind);
  // Reached after a load that gave nothing too, so the former figure comes back into view.
  Fade().In();
}

FigureFade PerenosInventory::Fade() const { return {personag, GOrawImage, allAnimationForHistory}; }

void PerenosInventory::PomenyatGarderob(int numGard) {
  if (_phase != Phase::Browsing) return;
  _phase = Phase::Loading;
  zatemnenie->SetActive(false);  // The last darkening may not be over: this one starts afresh.
  // 0.46 s and 2.15 s make 2.61 s of darkness, and the switch below starts after the first 0.46 s.
  Restart(DarkenFor(kDarkBeforeSwitch + kDarkeningAfterSwitch));
  zapuskSleduushiiGarderob(numGard);
}

engine::Routine PerenosInventory::zapuskSleduushiiGarderob(int wardrobe) {
  co_await engine::Wait(kDarkBeforeSwitch);
  numberGarderob = wardrobe;
  // The ids and hair codes refer to the old wardrobe's catalogue, so they must go before the
  // stages fill the shelves anew.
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
  // Marks the scene as leaving and tests the former phase in one step, so a second press ends
  // here. Leaving is possible during loading as well.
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
