/*
 * Lets the player set switches and test them with the green button. OnPick sends switches to
 * Toggle and the green button to CheckRoutine, then, while the panel is locked, bars the switches
 * and lights the button. CheckRoutine plays the outcome, waits, and asks the panel to settle it:
 * either the game ends or the switches are reset for another try. The rules live in SwitchPanel,
 * and the nodes here are made to follow its state.
 */
#include "game/minigames/games/switches/RuleMiniGameZZButton.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/input/Collider.h"

namespace game {
namespace {
/// A switch clicks with one of these first clips.
constexpr int kClickClips = 3;
}  // namespace

REGISTER_COMPONENT(SwitchButtonComponents);
REGISTER_COMPONENT(RuleMiniGameZZButton);

void SwitchButtonComponents::Describe(engine::Schema<SwitchButtonComponents>& schema) {
  schema.Field("switchOn", &SwitchButtonComponents::switchOn).Required();
  schema.Field("switchOff", &SwitchButtonComponents::switchOff).Required();
  schema.Field("ligthEffect", &SwitchButtonComponents::ligthEffect).Required();
}

void RuleMiniGameZZButton::Describe(engine::Schema<RuleMiniGameZZButton>& schema) {
  using Self = RuleMiniGameZZButton;
  schema.Field("numberOfAttempts", &Self::numberOfAttempts);
  schema.Field("pickableObjects", &Self::pickableObjects).Required();
  schema.Field("greenButton", &Self::greenButton).Required();
  schema.Field("greenButtonLight", &Self::greenButtonLight).Required();
  schema.Field("currentActiveToggle", &Self::currentActiveToggle).Required();
  schema.Field("winActiveToggle", &Self::winActiveToggle).Required();
  schema.Field("toogleClips", &Self::toogleClips);
  schema.Field("wrongToogleClip", &Self::wrongToogleClip);
  schema.Field("rightToggleClip", &Self::rightToggleClip);
  schema.Handler("EndGame", &Self::EndGame);
}

void RuleMiniGameZZButton::Begin() {
  // The authored lists are copied, and play changes just the panel's copies.
  _panel = {.currentActiveToggle = currentActiveToggle,
            .winActiveToggle = winActiveToggle,
            .numberOfAttempts = numberOfAttempts};
}

void RuleMiniGameZZButton::OnPick(engine::Node& picked, PickableObject& pickable) {
  const int index = pickable.indexItem;
  if (index < kGreenButtonIndex) {
    Toggle(picked, index);
    if (!toogleClips.empty()) {
      // Keeps the draw within the list when it has fewer than three clips.
      const int clips = std::min<int>(kClickClips, static_cast<int>(toogleClips.size()));
      Play(audioSource, toogleClips[engine::Get<engine::Random>().Int(0, clips)]);
    }
  } else if (index == kGreenButtonIndex && !_isChecking) {
    // The panel stays locked during the check, so the code below makes the green button pickable
    // again; _isChecking is what stops a second check.
    CheckRoutine();
  }
  if (!_panel.IsLocked()) return;
  for (const auto& each : pickableObjects) each->isPickable = false;
  greenButton->isPickable = true;
  greenButtonLight->SetActive(true);
}

void RuleMiniGameZZButton::Toggle(engine::Node& picked, int index) {
  const bool isOn = _panel.Toggle(index);
  if (const auto looks = picked.Get<SwitchButtonComponents>()) {
    looks->switchOn->SetActive(isOn);
    looks->switchOff->SetActive(!isOn);
  }
}

engine::Routine RuleMiniGameZZButton::CheckRoutine() {
  _isChecking = true;
  // The clip and the pause need the answer before CheckPattern settles it.
  const bool isRight = _panel.currentActiveToggle == _panel.winActiveToggle;
  const engine::Ref<engine::BoxArea> button = greenButton->GetNode().Get<engine::BoxArea>();
  if (button) button->SetEnabled(false);
  for (int index = 0; index < std::ssize(pickableObjects); ++index) {
    // A switch's position in pickableObjects must match its indexItem, since Toggle stored the
    // state under indexItem.
    if (_panel.currentActiveToggle.at(index) == 1) ShowSwitch(index, true);
  }
  Play(audioSource, isRight ? rightToggleClip : wrongToogleClip);
  co_await engine::Wait(isRight ? kRightPause : kWrongPause);

  // CheckPattern clears the states on a failed try, so they are copied first to know which
  // switches to turn back below.
  const std::vector<int> wasOn = _panel.currentActiveToggle;
  // Right and Wrong both end the game here. _isChecking stays true, so no later press can start a
  // check.
  if (_panel.CheckPattern() != SwitchPanel::Check::TryAgain) {
    endValue = isRight ? 1 : 0;
    EndOnce(endValue);
    co_return;
  }
  if (button) button->SetEnabled(true);
  greenButton->isPickable = false;
  greenButtonLight->SetActive(false);
  for (const auto& each : pickableObjects) each->isPickable = true;
  for (int index = 0; index < std::ssize(pickableObjects); ++index) {
    if (wasOn.at(index) == 0) continue;
    const auto looks = pickableObjects[index]->GetNode().Get<SwitchButtonComponents>();
    if (!looks) continue;
    looks->ligthEffect->SetActive(false);
    looks->switchOff->SetActive(true);
    looks->switchOn->SetActive(false);
  }
  _isChecking = false;
}

void RuleMiniGameZZButton::ShowSwitch(int index, bool isOn) const {
  if (const auto looks = pickableObjects.at(index)->GetNode().Get<SwitchButtonComponents>()) {
    looks->ligthEffect->SetActive(isOn);
  }
}

void RuleMiniGameZZButton::EndGame(int result) {
  if (result == 0 || result == 1) endValue = result;
  EndOnce(endValue);
}

}  // namespace game
