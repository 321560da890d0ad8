/*
 * Shows and hides the light dimming behind menu panels, and runs the network error panel with its
 * retry. OnCreate publishes the object in NameSpaceMain so that other menu code can reach it. Two
 * stored routines keep overlapping calls in order: _fade for the dimming and _retry for the
 * closing error panel.
 */
#include "game/home/NewAllObjectInMainMenu.h"

#include "engine/Engine.h"
#include "game/core/Panels.h"
#include "game/home/NameSpaceMain.h"

namespace game {

namespace {
constexpr float kDimmingSpeed = 0.7f;
constexpr auto kDimmingDelay = 0.3s;
constexpr auto kDimmingFade = 0.3s;
constexpr auto kPanelFade = 0.4s;
}  // namespace

REGISTER_COMPONENT(NewAllObjectInMainMenu);

void NewAllObjectInMainMenu::Describe(engine::Schema<NewAllObjectInMainMenu>& schema) {
  using Self = NewAllObjectInMainMenu;
  schema.Field("CanvasLegkoeZatemnenie", &Self::CanvasLegkoeZatemnenie).Required();
  schema.Field("animCanvasLegkoeZatemnenie", &Self::animCanvasLegkoeZatemnenie).Required();
  schema.Field("PanelOshibkaSetiOnStartMainMenu", &Self::PanelOshibkaSetiOnStartMainMenu);
  schema.Field("PanelTechnicalWork", &Self::PanelTechnicalWork);
  schema.Field("PanelYouEnterFaceBook", &Self::PanelYouEnterFaceBook);
  schema.Field("CanvasEnterInAccount", &Self::CanvasEnterInAccount);
  schema.Field("PanelVhod", &Self::PanelVhod);
  schema.Field("PanelAccountBlock", &Self::PanelAccountBlock);
  schema.Field("PanelObnulenie", &Self::PanelObnulenie);
  schema.Field("PanelNehvataetResources", &Self::PanelNehvataetResources);
  schema.Field("showPanel", &Self::showPanel).Required();
  schema.Field("hidePanel", &Self::hidePanel).Required();
  schema.Handler("PovtoritOshibkaSeti", &Self::PovtoritOshibkaSeti);
  schema.Handler("closePanelNehvataetResources", &Self::closePanelNehvataetResources);
  schema.Handler("HideDimming", &Self::startHideCanvasLekoeZatemnenie);
}

void NewAllObjectInMainMenu::OnCreate() { engine::Get<NameSpaceMain>().newAllObjectInMainMenu = this; }

// A fade still under way has to be stopped first, or it would switch the canvas off shortly after
// it was shown.
void NewAllObjectInMainMenu::ShowDimming() {
  _fade.Stop();
  AnimateDimming(showPanel);
  CanvasLegkoeZatemnenie->SetActive(true);
}

void NewAllObjectInMainMenu::startHideCanvasLekoeZatemnenie() {
  engine::LogInfo("startHideCanvasLekoeZatemnenie");
  // A second request during a fade is ignored, so the running one keeps its timing.
  if (!_fade.IsRunning()) _fade = FadeDimming();
}

void NewAllObjectInMainMenu::HideDimmingAtOnce() {
  _fade.Stop();
  CanvasLegkoeZatemnenie->SetActive(false);
}

// One retry is remembered at a time; a later error replaces it. An empty function is accepted and
// skipped when the player taps.
void NewAllObjectInMainMenu::ShowNetworkError(std::function<void()> retry) {
  lastmethods = std::move(retry);
  ShowPanel(PanelOshibkaSetiOnStartMainMenu, showPanel);
}

engine::Routine NewAllObjectInMainMenu::PovtoritOshibkaSeti() {
  // A second tap while the panel fades must not send the request twice.
  if (_retry.IsRunning()) co_return;
  // The routine kept here covers just the closing of the panel, so it has ended by the time the
  // retry runs, and a new error can be answered with another tap.
  _retry = HidePanel(PanelOshibkaSetiOnStartMainMenu, hidePanel, kPanelFade);
  co_await _retry;
  // The function is copied before the call because the retry may fail and reach ShowNetworkError,
  // which overwrites lastmethods while the old function is still running.
  if (const auto retry = lastmethods) retry();
}

engine::Routine NewAllObjectInMainMenu::closePanelNehvataetResources() {
  return HidePanel(PanelNehvataetResources, hidePanel, kPanelFade);
}

// The canvas goes off 0.6 seconds after the start: 0.3 of waiting, then 0.3 for the fade. At speed
// 0.7 that second part plays about 0.21 seconds of the animation. Stopping _fade in between leaves
// the canvas on.
engine::Routine NewAllObjectInMainMenu::FadeDimming() {
  co_await engine::Wait(kDimmingDelay);
  AnimateDimming(hidePanel);
  co_await engine::Wait(kDimmingFade);
  CanvasLegkoeZatemnenie->SetActive(false);
}

void NewAllObjectInMainMenu::AnimateDimming(const engine::Controller& controller) const {
  animCanvasLegkoeZatemnenie->SetSpeed(kDimmingSpeed);
  animCanvasLegkoeZatemnenie->SetController(controller);
}

}  // namespace game
