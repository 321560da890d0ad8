#include "game/extras/ExtrasPanel.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/core/IL10nService.h"
#include "game/extras/MusicInGlossary.h"
#include "game/extras/PanelSave.h"
#include "game/story/controller/MyInk.h"
#include "game/story/tap/TurnOnOffBlur.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"

namespace game {
namespace {

// Where each panel puts the shared steps. A glossary darkens at once and closes the menu under the darkening; the
// family tree and the panels that take the camera do all three at once.
constexpr PanelFrameSteps kGlossarySteps{
    false, false, false, false, {ClosingStep::Darkening, ClosingStep::Menu, ClosingStep::Music}, 1};
constexpr PanelFrameSteps kTriptychSteps{
    false, false, false, false, {ClosingStep::Darkening, ClosingStep::Menu, ClosingStep::Music}, 1};
constexpr PanelFrameSteps kFamilyTreeSteps{
    false, true, false, true, {ClosingStep::Music, ClosingStep::Menu, ClosingStep::Darkening}, 3};
constexpr PanelFrameSteps kCameraSteps{
    true, true, true, false, {ClosingStep::Music, ClosingStep::Menu, ClosingStep::Darkening}, 3};

}  // namespace

const PanelFrameSteps& StepsOf(PanelFrame frame) {
  switch (frame) {
    case PanelFrame::Glossary:
      return kGlossarySteps;
    case PanelFrame::Triptych:
      return kTriptychSteps;
    case PanelFrame::FamilyTree:
      return kFamilyTreeSteps;
    case PanelFrame::Camera:
      return kCameraSteps;
  }
  return kGlossarySteps;
}

void ExtrasPanel::Describe(engine::Schema<ExtrasPanel>& schema) {
  schema.Field("MyInk", &ExtrasPanel::MyInk);
  schema.Field("frame", &ExtrasPanel::_frame);
  schema.Field("music", &ExtrasPanel::_musicGlossary);
  schema.Field("menuButton", &ExtrasPanel::_menuButton);
  schema.Field("article", &ExtrasPanel::_articleVariable);
  schema.Handler("OpenPanel", &ExtrasPanel::OpenPanel);
  schema.Handler("ClosePanel", &ExtrasPanel::ClosePanel);
}

PanelInk ExtrasPanel::Ink() const { return PanelInk(*MyInk->story, _writtenToInk); }

void ExtrasPanel::KeepWrittenInSave() {
  if (_writtenToInk.empty()) return;
  const std::vector<std::string_view> names(_writtenToInk.begin(), _writtenToInk.end());
  KeepInSave(*MyInk, names);
  _writtenToInk.clear();
}

int ExtrasPanel::Language() const { return static_cast<int>(LangIndex(_l10nService->CurrentLang())); }

void ExtrasPanel::OpenPanel() {
  if (_isOpen) return;
  if (!MyInk) MyInk = game::MyInk::Find();
  // A panel that takes itself away at the end of closing comes back when it is opened.
  const bool wasActive = GetNode().IsActiveSelf();
  GetNode().SetActive(true);
  // Set up before anything of the story is touched, so that a panel that cannot be set up leaves the story as it was
  // and can be opened again.
  try {
    Prepare();
  } catch (const std::exception& failure) {
    engine::LogError("The panel {} cannot be opened: {}", GetNode().Name(), failure.what());
    GetNode().SetActive(wasActive);
    return;
  }
  _isOpen = true;
  // Whatever opened the panel, the story takes no tap until it closes, and the phone's button keeps off it.
  MyInk->EnableMouseTap->Hold(*this);
  MyInk->HideBtnPhone();
  const PanelFrameSteps& steps = StepsOf(_frame);
  if (steps.holdsTaps) {
    MyInk->RazreshenieNaTap = true;
    MyInk->EnableMouseTap->TurnOffTap();
  }
  Darken();
  if (_musicGlossary) {
    engine::Ref<MusicInGlossary> music = GetNode().Get<MusicInGlossary>();
    if (!music) music = GetNode().Add<MusicInGlossary>();
    music->PlayClip(MyInk, _musicGlossary);
  }
  if (!_articleVariable.empty() && Ink().Exists(_articleVariable)) Ink().Set(_articleVariable, 0);
  KeepWrittenInSave();
  _transition.Stop();
  _transition = Opening();
}

engine::Routine ExtrasPanel::Opening() {
  co_await engine::Wait(DELAY_WHEN_BLACK_OUT_START);
  if (StepsOf(_frame).hidesFigures) HideFigures();
  ShowFirstView();
  co_await engine::Wait(DELAY_FOR_TURN_OFF_BLACKOUT);
  MyInk->ActivePanelZatemnenie->SetActive(false);
}

void ExtrasPanel::ClosePanel() {
  if (!_isOpen) return;
  _isOpen = false;
  // What cannot be written back is lost, but the panel still closes.
  engine::Guarded(this, [this] { FinishReading(); });
  KeepWrittenInSave();
  const PanelFrameSteps& steps = StepsOf(_frame);
  for (int step = 0; step < steps.atOnce; ++step) RunClosingStep(steps.closing[step]);
  // Stopping the opening keeps it from showing a view, or clearing the darkening, in the middle of the close.
  _transition.Stop();
  _transition = Closing();
}

engine::Routine ExtrasPanel::Closing() {
  co_await engine::Wait(DELAY_WHEN_BLACK_OUT_START);
  const PanelFrameSteps& steps = StepsOf(_frame);
  for (int step = steps.atOnce; step < static_cast<int>(steps.closing.size()); ++step) {
    RunClosingStep(steps.closing[step]);
  }
  HideViews();
  KeepWrittenInSave();
  if (steps.hidesFigures) ShowFigures();
  co_await engine::Wait(DELAY_FOR_TURN_OFF_BLACKOUT);
  MyInk->ActivePanelZatemnenie->SetActive(false);
  if (steps.removesItself) GetNode().SetActive(false);
}

void ExtrasPanel::RunClosingStep(ClosingStep step) {
  switch (step) {
    case ClosingStep::Music:
      if (const auto music = GetNode().Get<MusicInGlossary>(); music && _musicGlossary) music->StopClip();
      break;
    case ClosingStep::Menu:
      MyInk->EnableMouseTap->Release(*this);
      MyInk->CloseSettings();
      break;
    case ClosingStep::Darkening:
      Darken();
      break;
  }
}

void ExtrasPanel::Darken() { MyInk->FadeInDarkening(); }

void ExtrasPanel::HideFigures() {
  if (const auto animator = MyInk->pers->Get<engine::Animator>()) animator->SetEnabled(false);
  MyInk->pers->SetActive(false);
  if (StepsOf(_frame).liftsBlur) MyInk->TurnOnOffBlur->TurnOff();
  MyInk->cam->postProcessing = true;
}

void ExtrasPanel::ShowFigures() {
  const PanelFrameSteps& steps = StepsOf(_frame);
  if (steps.liftsBlur) {
    MyInk->cam->postProcessing = false;
    MyInk->TurnOnOffBlur->TurnOn();
  }
  MyInk->pers->SetActive(true);
  const int button = _menuButton - 1;
  if (button >= 0 && button < static_cast<int>(MyInk->glossaryButtons.size())) {
    engine::Node& node = MyInk->glossaryButtons[button].BtnGlossary->GetNode();
    node.SetScale(engine::Vec3(1));
    if (const auto animator = node.Get<engine::Animator>()) animator->SetEnabled(false);
  }
}

}  // namespace game
