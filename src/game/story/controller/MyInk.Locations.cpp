/*
 * Places locations in the scene and runs the interlude, a location shown for a set time before the
 * story moves on to the next place. StartStartLocAfterLoc darkens the screen and removes the old
 * place, ShowInterludeLocation loads and holds the new one, and LeaveInterlude then continues the
 * story. Apart from that, WhatNextLocation peeks ahead in the story to choose between a location
 * change and a darkening alone.
 */
#include "game/story/controller/MyInk.h"
#include "engine/Engine.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/story/assets/StoryAssets.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/StoryKeys.h"
#include "game/story/controller/StoryRules.h"
#include "game/story/tap/CreateContentConstructor.h"
#include "game/story/tap/NextInkAfterTap.h"
#include "ink/Story.h"

namespace game {
namespace {
constexpr engine::Vec3 kLocationOffset{0, 0, 1};
constexpr auto kInterludePause = 1s;
constexpr double kInterludeSwapTime = 0.55;
constexpr auto kDarkeningPoll = 0.15s;
}  // namespace

void MyInk::PlaceLocation(TemplatePtr loaded) {
  GoInst = std::move(loaded);
  // The tag goes on the template's root before the copy is made, so that the copy can carry it.
  GoInst->Root().SetTag(StoryTag::kLocation);
  udalitLocation = engine::Instantiate(GoInst, location);
  udalitLocation->SetLocalPosition(kLocationOffset);
}

void MyInk::PositionRigFromInk() {
  raspolozhenieLocacii->SetWorldPosition({Vars().Float(InkVar::kPositionX), Vars().Float(InkVar::kPositionY), 0});
}

void MyInk::ScaleRigFromInk(float depth) {
  const float scale = Vars().Float(InkVar::kCameraScale);
  raspolozhenieLocacii->SetScale({scale, scale, depth});
}

void MyInk::udalitLocaciuFromhistoryScript() {
  // The instance goes first, so that nothing on screen still uses the asset when its address is
  // released.
  engine::Destroy(udalitLocation);
  remoteAssetHolder->locAddress.Release();
}

void MyInk::KatSceneButton() { CreateContentConstructor->KatScenesConstructor.KatSceneButton(); }

void MyInk::ZanulitNewLayerForEffect() {
  // Only the field before the first dash counts: "3-2" is read as effect 3.
  const auto effect = static_cast<SceneEffect>(Vars().Fields(InkVar::kEffect, "-").Int(0));
  if (effect != SceneEffect::Blur && effect != SceneEffect::Blink) return;
  smenaLociPriObmoroke = true;
  engine::LogInfo("Vkluxhaem OBMOROK");
  SetBlurredView(true);
}

engine::Routine MyInk::StartStartLocAfterLoc() {
  co_await engine::Wait(kInterludePause);
  SetDarkeningColor(ColorZatemnenie);
  DarkenScreen();

  // Gives the darkening time to cover the old place before it is removed.
  co_await WaitAtTransitionSpeed(kInterludeSwapTime);
  GOOpenSettings->SetActive(false);
  RemoveChildren();
  ZnachenieVvodaImeni = false;
  udalitLocaciuFromhistoryScript();

  // However the interlude ends, the story goes on to the place after it.
  co_await ShowInterludeLocation();
  LeaveInterlude();
}

engine::Routine MyInk::ShowInterludeLocation() {
  const std::string address = LocationAddress(*this, Vars().Int(InkVar::kInterludeLocation));
  const auto loaded = co_await LoadInto<engine::Template>(remoteAssetHolder->locAddress, address);
  // A failed load skips the wait below, so LeaveInterlude follows at once.
  if (!loaded) co_return;
  PlaceLocation(loaded);
  udalitLocation->SetScale({1, 1, kLocationDepth});
  PositionRigFromInk();
  ScaleRigFromInk(kLocationDepth);
  co_await engine::Wait(Vars().Float(InkVar::kInterludeSeconds));
}

engine::Routine MyInk::LeaveInterlude() {
  // Read before the story continues, so Inknm holds the previous speaker, while names further down
  // takes the new line's.
  Inknm = Vars().Speaker();
  // Both numbers get the same value, or WhatNextLocation would see one more change: after 7, a
  // peeked 7 means staying.
  numLocation = prevnumLocation = Vars().Int(InkVar::kLocationAfterInterlude);
  NewText = WithoutLineBreak(story->Continue());
  Vars().Set(InkVar::kInterlude, "0");
  Vars().Copy(InkVar::kLocationAfterInterlude, InkVar::kLocation);
  Vars().Call(InkFunction::kDarkeningColor, {0, 0, 0});
  SetDarkeningColor({0, 0, 0, ProverkaZatemneniya});
  names = Vars().Speaker();

  co_await engine::Wait(kInterludePause);
  DarkenScreen();
  numMusic = Vars().Int(InkVar::kMusic);
  numMelody = Vars().Int(InkVar::kMelody);
  CreateContentConstructor->ChangeLocationConstructor.DestroyLocation();
  ShowEkran2(NewText);
  vklucheniNastroiki = false;
  ButtonActivirovatBTNNastroiki->SetActive(true);
  GOOpenSettings->SetActive(false);
}

void MyInk::WhatNextLocation() {
  // No announced location counts as staying: with 4 as the previous one, nothing or 4 gives false
  // and 5 gives true.
  isChangeLocation = Vars().PeekNextLocation().value_or(prevnumLocation) != prevnumLocation;
  if (isChangeLocation) {
    Vars().Set(InkVar::kShop, 0);
    Vars().Set(InkVar::kRoomShop, 0);
    ChangeLocation();
    return;
  }
  DarkenScreen();
  HideGarderobMain();
  hideGven();
}

engine::Routine MyInk::ChangeLocation() {
  NextInkAfterTap->AfterShops();
  // A cross-fade changes the location without any darkening to hide behind.
  while (!ActivePanelZatemnenie->IsActive() && SmenaLocacii && Vars().IsZero(InkVar::kCrossFade)) {
    co_await engine::Wait(kDarkeningPoll);
  }
  HideGarderobMain();
  hideGven();
}

}  // namespace game
