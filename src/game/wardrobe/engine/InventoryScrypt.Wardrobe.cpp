/*
 * Opens the in-story wardrobe and leads back out of it by two exits. VihodGarderobGame keeps the
 * chosen look: it settles each kind, saves, and dresses the figure a little later from the
 * addresses it gathered. VihodGarderobGameBezVibora drops the choice and puts the worn items back
 * after a delay. RefuseFurtherExits raises the guards of both, and both end in FinishRedressing,
 * which zeroes the positions, so the chosen ones must be used before that.
 */
#include <utility>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/progress/SaveLoadService.h"
#include "game/story/controller/MyInk.h"
#include "game/story/scene/MotaniyaGolovoi.h"
#include "game/wardrobe/data/ExitWardrobeConstructor.h"
#include "game/wardrobe/data/OpenWardrobeConstructor.h"
#include "game/wardrobe/engine/HideGarferobShop.h"
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "game/wardrobe/engine/ItemKind.h"
#include "game/wardrobe/engine/LookRecorder.h"

namespace game {
namespace {

constexpr auto kOpeningDelay = 0.5s;
constexpr auto kDownButtonDelay = 1.1s;
constexpr auto kRestoreDelay = 2.8s;
constexpr auto kLookAroundDelay = 4.5s;

void StopAnimating(const engine::Ref<engine::Node>& button) {
  if (const auto animator = button ? button->Get<engine::Animator>() : nullptr) animator->SetEnabled(false);
}

/// The speaker is back by now. A variant of the hero stands in the face's layer, and is left there.
void Redress(MyInk& myInk, OutfitType kind, const std::string& address) {
  const bool isVariantShown = myInk.persBool && !myInk.Vars().IsZero(InkVar::kHeroVariant);
  if (kind != OutfitType::FACE || !isVariantShown) myInk.inventoryScrypt->Layer(kind).Wear(address);
}

void AllowLookAround(const MyInk& myInk, bool isAllowed) {
  if (myInk.motaniyaGolovoi) myInk.motaniyaGolovoi->SetEnabled(isAllowed);
}

}  // namespace

void InventoryScrypt::OpenGarderob() {
  if (std::exchange(povtornoeNazhatieOpenGarderob, true)) return;
  engine::LogInfo("Open GArderob");
  MyInk& story = Story();
  SetShown(story.CloseSetting, false);
  story.BtnVihodFromGarderob->Get<engine::Button>()->SetInteractable(true);
  story.HoldTaps();
  story.HideBtnPhone();
  story.StopIdleHint();
  AllowLookAround(story, false);
  hideGarferobShop->timeShowOmbtnGarderob = kDownButtonDelay;
  SetShown(showGarderobGarderobGame->ShowBtnUp, true);
  StartWardrobeMusic();
  zaderzhkaOpenGarderb();
  story.IscheznovenieSettings();
}

engine::Routine InventoryScrypt::zaderzhkaOpenGarderb() {
  co_await engine::Wait(kOpeningDelay);
  StopAnimating(Story().ButtonGarderob);
  SetShown(Story().PanelSettings, false);
  canvas->sortingOrder = CanvasOrder::kStory;
  for (const OutfitType kind : kOutfitTypes) ShowWornCaption(kind);
  Story().OpenWardrobeConstructor->OpenWardrobe();
}

void InventoryScrypt::RefuseFurtherExits() {
  // Either exit locks the other as well, or a second press could restore the old look while the
  // new one is being put on.
  vozmozhnostTapnutGotovoInGarderob = proverkaVihodizGarderobaBezVibora = true;
  Arrows(DressingPanel::Wardrobe).Show(false);
  HoldBrowsingWhileLeaving();
}

void InventoryScrypt::VihodGarderobGame() {
  if (vozmozhnostTapnutGotovoInGarderob) return;
  RefuseFurtherExits();
  zaderzhkaVihodGarderobGame();
}

engine::Routine InventoryScrypt::zaderzhkaVihodGarderobGame() {
  co_await engine::Wait(kPressDelay);
  // Holds the addresses as strings of its own, so the delayed dressing does not depend on
  // positions. A kind that cannot be settled gets no entry and keeps its layer and variable.
  LookAddresses look;
  for (const OutfitType kind : kOutfitTypes) {
    engine::Guarded(this, [&] {
      if (SettleListed(kind)) look[kind] = ListedAddress(kind);
    });
  }

  ReturnToStory();
  RememberWornClothes();
  _saveLoadService->MarkCurrentStoryProgressDirty(Story().LVL);
  Savepersonazh();
  MakeAScreenShotFaceGG();
  prisvoitDressHAir(std::move(look));
}

/// Takes the shown item, or goes back to the worn one when that would cost something. False when neither is listed.
bool InventoryScrypt::SettleListed(OutfitType kind) {
  const bool withEyes = kind == OutfitType::FACE && HasEyeColors();
  const ItemList items = Listed(kind);
  // A face with eye colours is judged by its first entry, whichever colour is shown, and the range
  // check comes first because ListedFaceWithEyes throws past the end.
  const bool isFree = withEyes ? numFace < std::ssize(ListForEyesPlayer) && ListedFaceWithEyes().Items().IsFree(0)
                               : items.Holds(Position(kind)) && items.IsFree(Position(kind));
  // With a dress of cost 30 shown at 4 and the worn one listed at 1, the position moves to 1, and
  // all that follows acts on 1.
  if (!isFree && !MoveToWorn(kind)) return false;
  pokupkiVGarderobe->Buy(kind);
  pokupkiVGarderobe->Apply(kind);

  if (withEyes) {
    TellStoryOfFaceWithEyes(ListedFaceWithEyes());
    return true;
  }
  if (kind == OutfitType::FACE) Story().numberFace = numFace;
  TellStoryOfNumber(kind, items);
  return true;
}

/// False when the worn item is not listed.
bool InventoryScrypt::MoveToWorn(OutfitType kind) {
  if (kind == OutfitType::FACE && HasEyeColors()) return MoveToWornFaceWithEyes(FaceNow);
  const auto position = Listed(kind).FindLast(WornName(kind));
  if (position) Position(kind) = *position;
  return position.has_value();
}

bool InventoryScrypt::MoveToWornFaceWithEyes(const std::string& key) {
  // Runs backwards, so that of two faces holding the key the last one wins. The size is cast
  // before subtracting: an empty list then starts at -1 and the loop is skipped.
  for (int face = static_cast<int>(ListForEyesPlayer.size()) - 1; face >= 0; --face) {
    if (const auto eyes = ListForEyesPlayer[face]->Items().FindLast(key)) {
      numFace = face;
      numEyes = *eyes;
      return true;
    }
  }
  return false;
}

std::string InventoryScrypt::ListedAddress(OutfitType kind) {
  if (kind == OutfitType::FACE && HasEyeColors()) return ListedFaceWithEyes().SpriteEyesPlayer.at(numEyes);
  return Listed(kind).Address(Position(kind));
}

// The look is taken by value, since the coroutine goes on after its caller's copy is gone.
engine::Routine InventoryScrypt::prisvoitDressHAir(LookAddresses look) {
  co_await engine::Wait(kRedressDelay);
  for (const auto& [kind, address] : look) {
    Redress(Story(), kind, address);
    Story().Vars().Set(KindOf(kind).addressVariable, address);
  }
  Story().Vars().Set(InkVar::kHairLock, "0");
  FinishRedressing();
}

void InventoryScrypt::VihodGarderobGameBezVibora() {
  if (proverkaVihodizGarderobaBezVibora) return;
  RefuseFurtherExits();
  ReturnToStory();
  PrisvoitStariiVeshi();
}

// Previews may have changed the layers, so each listed worn item is put on again. It is looked up
// after the wait, through positions that MoveToWorn sets.
engine::Routine InventoryScrypt::PrisvoitStariiVeshi() {
  co_await engine::Wait(kRestoreDelay);
  for (const OutfitType kind : kOutfitTypes) {
    const bool isLocked = kind == OutfitType::HAIR && !Story().Vars().IsZero(InkVar::kHairLock);
    // Locked hair is skipped before MoveToWorn, so its layer and its position stay untouched.
    if (isLocked || !MoveToWorn(kind)) continue;
    Redress(Story(), kind, ListedAddress(kind));

    if (kind == OutfitType::CLOTHES) {
      RememberWornClothes();
      Story().SaveFilejson();
    }
  }
  FinishRedressing();
}

void InventoryScrypt::FinishRedressing() {
  SetShown(Story().parentAccesuar, true);
  // Comes after the last use of ListedAddress, which would otherwise give the first item of the
  // list.
  for (const OutfitType kind : kOutfitTypes) Position(kind) = 0;
}

void InventoryScrypt::ReturnToStory() {
  MyInk& story = Story();
  UnlockMenu();
  Animate(story.pers, nullptr);
  hideGarderobGame->hidePanel();
  story.ExitWardrobeConstructor->ExitWardrobe();
  zapuskMotanieaftergarderobGame();
  zapuskMusicingame();
  StopAnimating(story.ButtonGarderob);
  if (story.ButtonGarderob) story.ButtonGarderob->SetScale(engine::Vec3(1));
}

engine::Routine InventoryScrypt::zapuskMotanieaftergarderobGame() {
  if (!Story().Vars().IsZero(InkVar::kLookAround)) co_await engine::Wait(kLookAroundDelay);
  AllowLookAround(Story(), true);
}

}  // namespace game
