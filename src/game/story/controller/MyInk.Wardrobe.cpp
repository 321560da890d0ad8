/*
 * Dresses the hero, switches wardrobe backgrounds, and returns from the shops to the story. The
 * closing routines wait for the middle of the screen's darkening, swap the panels there, and
 * continue the story through NextInkAfterTap once the second half has passed. They also reset the
 * Ink variables that name the open shop and bring the story canvas back to the front.
 */
#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"
#include "game/story/scene/VisualComponents.h"
#include "game/story/tap/NextInkAfterTap.h"
#include "game/wardrobe/engine/Controls.h"

namespace game {
namespace {

constexpr auto kPoseDelay = 0.1s;
constexpr engine::Vec3 kDressingPosition{0, -0.5f, 0};

}  // namespace

void MyInk::DescribeWardrobe(engine::Schema<MyInk>& schema) {
  schema.Field("bgGarderob", &MyInk::bgGarderob);
  schema.Field("garderobMenu", &MyInk::garderobMenu);
  schema.Field("garderobGame", &MyInk::garderobGame);
  schema.Field("CanvasGarderob", &MyInk::CanvasGarderob);
  schema.Field("BtnVihodFromGarderob", &MyInk::BtnVihodFromGarderob);
  schema.Field("BtnBuyed", &MyInk::BtnBuyed);
  schema.Field("BtnNotBuyed", &MyInk::BtnNotBuyed);
  schema.Field("garderobHairMenu", &MyInk::garderobHairMenu);
  schema.Field("garderobDressMenu", &MyInk::garderobDressMenu);
  schema.Field("garderobFaceMenu", &MyInk::garderobFaceMenu);
  schema.Field("garderobRoom", &MyInk::garderobRoom);
  schema.Field("shopAccessories", &MyInk::shopAccessories);
  schema.Field("garderobUkrashenieMenu", &MyInk::garderobUkrashenieMenu);
  schema.Field("garderobUkrashenieMakiyazh", &MyInk::garderobUkrashenieMakiyazh);
  schema.Field("CanvasPoluchitPredmet", &MyInk::CanvasPoluchitPredmet);
  schema.Field("VneshnostNPC", &MyInk::VneshnostNPC);
  schema.Field("DlyaViboraOdejdiIzMAgazina", &MyInk::DlyaViboraOdejdiIzMAgazina);
  schema.Field("ParentForBtnChooseColorEyes", &MyInk::ParentForBtnChooseColorEyes);
}

// A number past the end falls back to the last background: with 3 entries, wardrobe 5 logs a
// warning and shows index 2. A negative number shows index 0 without a warning. When active is
// false every background is hidden, whichever wardrobe is given.
void MyInk::SetWardrobeBackgroundActive(int wardrobe, bool active) {
  if (bgGarderob.empty()) return;
  const int last = static_cast<int>(bgGarderob.size()) - 1;
  if (wardrobe > last) {
    engine::LogWarning("[Wardrobe] bgGarderob has {} entries, wardrobe {} uses background {}", bgGarderob.size(),
                       wardrobe, last);
  }
  for (int index = 0; index <= last; ++index)
    SetShown(bgGarderob[index], active && index == std::clamp(wardrobe, 0, last));
}

void MyInk::ShowWardrobeIcon(bool isOn) {
  const auto& icon = isOn ? Level().btnGarderobOn : Level().btnGarderobOff;
  // A level without an icon for this state leaves the button's present picture in place.
  if (btnGarderob && icon) btnGarderob->sprite = icon;
}

void MyInk::PutStoryCanvasBehindPanels() { canvas->sortingOrder = CanvasOrder::kStoryBehindPanels; }

void MyInk::PutStoryCanvasInFront() {
  canvas->SetMode(engine::CanvasMode::Overlay);
  canvas->sortingOrder = CanvasOrder::kStory;
}

void MyInk::ShowHeroForDressing() {
  for (const NodeRef& node : {GoPlayer, parentDress, parentHair, parentUkrasheniya, parentAccessories, GOrawImage})
    SetShown(node, true);
  Animate(GOrawImage, nullptr);
  rawImage->color = engine::Color();
  GOrawImage->Get<MeRend>()->cam->SetEnabled(true);
}

void MyInk::CentreFigures() {
  // The animation is dealt with before the position and colours are set, so that it does not go on
  // driving the figure afterwards.
  Animate(pers, nullptr);
  pers->SetWorldPosition(kDressingPosition);
  for (const auto& layer : {spritePlayer, spritePlayerUkrashenie}) {
    if (layer) layer->color = engine::Color();
  }
}

engine::Routine MyInk::StartShowPersGarderob() {
  co_await engine::Wait(kPoseDelay);
  CentreFigures();
}

bool MyInk::EffectIs(SceneEffect effect) const {
  // The variable holds several values separated by dashes. The first is the effect's number;
  // hideGven also reads the second.
  return Vars().Fields(InkVar::kEffect, "-").Int(0) == static_cast<int>(effect);
}

// Half of the darkening. Two of these waits in a row span all of it: for a length of 1 s, the
// panels change at 0.5 s and the story goes on at 1 s.
engine::Pause MyInk::WaitUntilDark() const { return engine::Wait(DarkeningLength() / 2); }

void MyInk::garderobMain() { WhatNextLocation(); }

// Only waits for the darkening and does not start it, unlike garderobMain2, so the caller has to
// have begun it.
engine::Routine MyInk::HideGarderobMain() {
  co_await WaitUntilDark();
  SetWardrobeBackgroundActive(SwitchGarderob, false);
  for (const NodeRef& shop :
       {garderobMenu, garderobHairMenu, garderobDressMenu, garderobUkrashenieMenu, garderobRoom,
        garderobUkrashenieMakiyazh, shopAccessories, CanvasPoluchitPredmet, VneshnostNPC, garderobFaceMenu}) {
    SetShown(shop, false);
  }
  // Cleared before AfterShops runs, so the story does not resume with a shop still marked as open.
  Vars().Set(InkVar::kShop, 0);
  Vars().Set(InkVar::kRoomShop, 0);

  PutStoryCanvasInFront();
  GOrawImage->SetActive(false);
  for (const NodeRef& node : {panel, parentAccesuar, parentEmocii, ParentTemplateNPC, parentEmociiNPC})
    SetShown(node, true);
  spriteNameNpc.clear();
  afterShop = true;
  // Going on here as well would advance the story a second time.
  if (isChangeLocation) co_return;  // The new location continues the story.

  co_await WaitUntilDark();
  viborPoyavleniyaPersongei();
  NextInkAfterTap->AfterShops();
}

engine::Routine MyInk::hideGven() {
  co_await WaitUntilDark();
  Animate(pers, nullptr);
  GoPlayer->SetActive(false);
  GOrawImage->SetActive(false);

  // The blur is lifted if there is no effect or if the second value is 0; otherwise the effect
  // keeps it.
  const bool isEffectOff = EffectIs(SceneEffect::None) || Vars().Fields(InkVar::kEffect, "-").Int(1) == 0;
  if (isEffectOff) SetBlurredView(false);
  if (EffectIs(SceneEffect::Drink)) cam->postProcessing = false;
}

engine::Routine MyInk::garderobMain2() {
  DarkenScreen();
  co_await WaitUntilDark();
  garderobRoom->SetActive(false);
  Vars().Set(InkVar::kRoomShop, 0);
  panel->SetActive(true);
  PutStoryCanvasInFront();

  co_await WaitUntilDark();
  NextInkAfterTap->AfterShops();
  // Taps held with HoldTaps come back half a second after the story has moved on, not together
  // with it.
  vkluchitRazreshenieNaTap();
}

}  // namespace game
