/*
 * Moves the bottom bar's circle between buttons and leads from a button to its scene. OnEnable
 * places the circle at once, while GetKoordinate sets a target that OnFrame approaches and lets
 * SwapCircle change the picture on the way. Leave covers the screen during a scene change and puts
 * the bar back if that fails.
 */
#include "game/home/ScriptForDownBar.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/home/MenuScenes.h"
#include "game/home/ScriptForShopBarFortuneWell.h"
#include "game/home/SwipeDetector.h"

namespace game {

namespace {
constexpr auto kIconSwapDelay = 0.1s;
}

REGISTER_COMPONENT(ScriptForDownBar);

void ScriptForDownBar::Describe(engine::Schema<ScriptForDownBar>& schema) {
  using Self = ScriptForDownBar;
  schema.Field("points", &Self::points).Required();
  schema.Field("AnimBtn", &Self::AnimBtn).Required();
  schema.Field("contrShow", &Self::contrShow);
  schema.Field("contrHide", &Self::contrHide);
  schema.Field("Circle", &Self::Circle).Required();
  schema.Field("speed", &Self::speed);
  schema.Field("spCircle", &Self::spCircle).Required();
  schema.Field("newSpriteCircle", &Self::newSpriteCircle).Required();
  schema.Field("imageForGlow", &Self::imageForGlow).Required();
  schema.Field("newGlowSprite", &Self::newGlowSprite).Required();
  schema.Field("AnimCircle", &Self::AnimCircle).Required();
  schema.Field("CircleShow", &Self::CircleShow);
  schema.Field("CircleHide", &Self::CircleHide);
  schema.Field("panelHideScene", &Self::panelHideScene).Required();
  schema.Field("startBtn", &Self::startBtn);
  schema.Handler("GetKoordinate", &Self::GetKoordinate);
  schema.Handler("OpenScene", &Self::OpenScene);
}

void ScriptForDownBar::OnEnable() {
  oldNumdBtn = startBtn;
  ShowInCircle(startBtn);
  // Icons lose the controllers of earlier selections before their alpha is set by hand. The
  // selected one is hidden, since the circle shows it.
  for (const auto& icon : AnimBtn) {
    icon->SetController(nullptr);
    icon->GetNode().Get<engine::Image>()->color.a = icon == AnimBtn.at(startBtn) ? 0 : 1;
  }
  AimAt(startBtn);
  Circle->SetLocalPosition(newKooronate);
  if (const auto detector = engine::FindComponent<SwipeDetector>()) detector->DownBar = this;
}

// A button outside the list throws in AimAt, before any state has changed. Pressing the selected
// button again replays the circle's swap but leaves the icons alone.
void ScriptForDownBar::GetKoordinate(int button) {
  AimAt(button);
  newNumdBtn = button;
  startMove = true;
  if (button != oldNumdBtn) {
    AnimBtn.at(oldNumdBtn)->SetController(contrShow);
    AnimBtn.at(button)->SetController(contrHide);
  }
  // Updated after the comparison above, which needs the previous button.
  oldNumdBtn = button;
  Restart(SwapCircle());
}

void ScriptForDownBar::OnFrame() {
  if (!startMove) return;
  // Covers a share of the remaining way: with speed 5 and a frame of 0.02 s, going from x 100 to
  // 200 gives 110, then 119.
  Circle->SetLocalPosition(engine::Lerp(Circle->LocalPosition(), newKooronate, speed * engine::DeltaTime()));
  startMove = Circle->LocalPosition().x != newKooronate.x;
}

void ScriptForDownBar::AimAt(int button) {
  // Keeps the circle's own y, so it travels sideways only.
  newKooronate = {points.at(button)->LocalPosition().x, Circle->LocalPosition().y, 0};
}

void ScriptForDownBar::ShowInCircle(int button) const {
  spCircle->sprite = newSpriteCircle.at(button);
  imageForGlow->sprite = newGlowSprite.at(button);
}

engine::Routine ScriptForDownBar::SwapCircle() {
  AnimCircle->SetController(CircleHide);
  co_await engine::Wait(kIconSwapDelay);
  // Read after the wait, so the picture belongs to the latest button pressed.
  ShowInCircle(newNumdBtn);
  AnimCircle->SetController(CircleShow);
}

void ScriptForDownBar::OpenScene(std::string nameScene) { Restart(Leave(std::move(nameScene))); }

// Takes the name by value because the routine goes on after its caller has returned.
engine::Routine ScriptForDownBar::Leave(std::string scene) {
  co_await engine::Wait(kLeaveDelay);
  panelHideScene->SetActive(true);
  if (co_await OpenMenuScene(scene)) co_return;
  // Undoes the departure: the cover goes, and the circle returns to the button of the scene the
  // player is still in.
  panelHideScene->SetActive(false);
  GetKoordinate(startBtn);
  if (const auto bar = ScriptForShopBarFortuneWell::Live()) {
    bar->ShowNetworkError([self = engine::Ref(this), scene] {
      if (self) self->OpenScene(scene);
    });
  }
}

}  // namespace game
