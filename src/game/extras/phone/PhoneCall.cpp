/*
 * Runs the call screen from the first ring to the hanging up. It slides in with its buttons
 * locked; an answer then moves it behind the story and resumes the script, while a refusal hides
 * it and moves the story on. Each ending goes through HidePhoneCall, where _isResetCall tells a
 * refusal from a plain close. The outcome reaches the script through story variables, which are
 * written before the animations start.
 */
#include "game/extras/phone/PhoneCall.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/extras/phone/PhoneInk.h"
#include "game/extras/phone/PhoneSlide.h"
#include "game/story/controller/MyInk.h"
#include "game/story/tap/NextInkAfterTap.h"

namespace game {
namespace {
constexpr auto kAfterSlideOut = 2s;
/// While it rings the screen covers the story and its menu; once answered it lies behind the story's canvas, so that
/// the call's lines show over it.
constexpr int kRingingCanvasOrder = 24;
constexpr int kAnsweredCanvasOrder = 19;

// Gives callers something to await in both cases: the button's current animation, or a single
// frame when the button has no animator.
engine::Pause PlayButton(const engine::Ref<engine::Node>& button) {
  if (auto animator = button->Get<engine::Animator>()) return PlayCurrentState(*animator);
  return engine::NextFrame();
}
}  // namespace

REGISTER_COMPONENT(PhoneCall);

void PhoneCall::Describe(engine::Schema<PhoneCall>& schema) {
  using Self = PhoneCall;
  schema.Field("BtnResetCall", &Self::BtnResetCall).Required();
  schema.Field("BtnAnswerCall", &Self::BtnAnswerCall).Required();
  schema.Field("myInk", &Self::_myInk);
  schema.Field("phoneObject", &Self::_phoneObject).Required();
  schema.Field("nameWhoCall", &Self::_nameWhoCall).Required();
  schema.Field("nameWhoCallWhenAnswerCall", &Self::_nameWhoCallWhenAnswerCall).Required();
  schema.Field("bgWhenAnswerCall", &Self::_bgWhenAnswerCall).Required();
  schema.Field("incomingCaptions", &Self::_incomingCaptions);
  schema.Field("outgoingCaptions", &Self::_outgoingCaptions);
  schema.Field("hideCharacterPanelAnimator", &Self::_hideCharacterPanelAnimator).Required();
  schema.Field("showCharacterPanelAnimator", &Self::_showCharacterPanelAnimator).Required();
  schema.Handler("AnswerOnCall", &Self::AnswerOnCall);
  schema.Handler("ResetCall", &Self::ResetCall);
  schema.Handler("ResetPhoneCall", &Self::ResetPhoneCall);
}

MyInk& PhoneCall::Story() {
  if (!_myInk) _myInk = MyInk::Find();
  return *_myInk;
}

void PhoneCall::WhenSomebodyCall(engine::Ref<engine::AudioSource> source) {
  _audioSource = std::move(source);
  const std::string caller = Story().Vars().Text(PhoneVar::kOtherParty);
  _nameWhoCall->SetText(caller);
  _nameWhoCallWhenAnswerCall->SetText(caller);
  _bgWhenAnswerCall->SetActive(false);
  const bool heroCalls = Story().Vars().Int(PhoneVar::kHeroCalls) != 0;
  for (const auto& caption : _incomingCaptions) caption->SetActive(!heroCalls);
  for (const auto& caption : _outgoingCaptions) caption->SetActive(heroCalls);
  _phoneObject->Get<engine::Canvas>()->sortingOrder = kRingingCanvasOrder;
  // The buttons stay locked until ShowPhoneCall has finished the slide, so a tap cannot answer or
  // refuse a screen that is still moving.
  InteractableButtonsOff();
  ShowPhoneCall();
}

engine::Routine PhoneCall::ShowPhoneCall() {
  co_await Slide(*_phoneObject->Get<engine::Animator>(), _showCharacterPanelAnimator, SPEED_SHOW_PHONE_CALL);
  InteractableButtonsOn();
}

void PhoneCall::AnswerOnCall() {
  Story().RemoveChildren();
  if (_audioSource) _audioSource->Stop();
  InteractableButtonsOff();
  _answerCondition = static_cast<int>(PhoneAnswer::ANSWER);
  // The two variables differ on purpose: kCallResult records the player's choice, while kPhoneCall
  // says that the call goes on until ClosePhoneCall sets it to RESET.
  Story().Vars().Set(PhoneVar::kCallResult, static_cast<int>(PhoneAnswer::ANSWER));
  Story().Vars().Set(InkVar::kPhoneCall, static_cast<int>(PhoneAnswer::CONTINUES));
  StartShowTextPhoneCall();
}

engine::Routine PhoneCall::StartShowTextPhoneCall() {
  co_await PlayButton(BtnAnswerCall);
  TurnOnAnswerObjects();
  ShowTextPhoneCall();
}

void PhoneCall::TurnOnAnswerObjects() {
  const std::string caller = Story().Vars().Text(PhoneVar::kOtherParty);
  // The name is read afresh from the story, so a change made since the ringing began shows on the
  // answered screen.
  _nameWhoCall->SetText(caller);
  _nameWhoCallWhenAnswerCall->SetText(caller);
  Story().IsNotShowDialog = false;
  _phoneObject->Get<engine::Canvas>()->sortingOrder = kAnsweredCanvasOrder;
  _bgWhenAnswerCall->SetActive(true);
}

engine::Routine PhoneCall::ShowTextPhoneCall() {
  co_await engine::Wait(TIME_AFTER_TAP_ANSWER);
  // The script resumes only after the pause, so its next line comes when the answered background
  // is already up.
  Story().NextInkAfterTap->AfterShops();
}

void PhoneCall::ResetCall() {
  if (_audioSource) _audioSource->Stop();
  InteractableButtonsOff();
  _answerCondition = static_cast<int>(PhoneAnswer::RESET);
  Story().Vars().Set(PhoneVar::kCallResult, static_cast<int>(PhoneAnswer::RESET));
  Story().Vars().Set(InkVar::kPhoneCall, static_cast<int>(PhoneAnswer::RESET));
  Story().IsNotShowDialog = false;
  // Has to be set before the hiding starts, as HidePhoneCall reads it after the slide to decide
  // whether to move the story on.
  _isResetCall = true;
  _hiding = HidePhoneCall();
}

// Hides the screen without writing a result or raising _isResetCall, so by itself it does not move
// the story on.
void PhoneCall::ResetPhoneCall() { _hiding = HidePhoneCall(); }

void PhoneCall::ClosePhoneCall() {
  _isCallWasContinues = true;
  // Only kPhoneCall changes here. kCallResult keeps the ANSWER from AnswerOnCall, whereas a
  // refusal sets both to RESET, so the script can tell the two endings apart.
  Story().Vars().Set(InkVar::kPhoneCall, static_cast<int>(PhoneAnswer::RESET));
  _hiding = HidePhoneCall();
}

engine::Routine PhoneCall::HidePhoneCall() {
  co_await PlayButton(BtnResetCall);
  InteractableButtonsOff();
  co_await Slide(*_phoneObject->Get<engine::Animator>(), _hideCharacterPanelAnimator, SPEED_HIDE_PHONE_CALL);
  co_await engine::Wait(kAfterSlideOut);

  // The story's flags and its corner button come back only now, after the slide and two more
  // seconds, so they do not return under a screen that is still leaving.
  MyInk& story = Story();
  story.IsNotShowDialog = false;
  story.vklucheniNastroiki = false;
  story.ShowCornerButton();
  story.RazreshenieNaTap = false;
  // The exchange reads the flag and lowers it in one step, so the next call starts without it. A
  // call that was answered and then closed skips this branch.
  if (std::exchange(_isResetCall, false)) {
    // Saving waits for the script otherwise, and a turned-down call is where it ends.
    story.Vars().Set(InkVar::kSaveGate, "0");
    // At the end of the story there is no next line: the choices that wait are shown where the story is.
    const int next = story.Vars().PeekNextLocation().value_or(story.numLocation);
    // In the same location the script resumes at once; a new one needs a dark screen first. At
    // location 3, a next location of 3 goes straight to AfterShops and 5 goes through
    // ChangeLocation. With no next location the fallback makes both sides equal.
    if (next == story.numLocation) {
      story.NextInkAfterTap->AfterShops();
    } else {
      // Not awaited: the lines below put the call screen away without waiting for the darkening to
      // finish.
      ChangeLocation();
    }
  }
  _isCallWasContinues = false;
  _bgWhenAnswerCall->SetActive(false);
  _phoneObject->SetActive(false);
}

engine::Task<> PhoneCall::ChangeLocation() {
  MyInk& story = Story();
  story.DarkenScreen();
  co_await story.WaitUntilDark();
  // Called once the screen is fully dark, so that what it changes is not seen changing; the script
  // resumes after it.
  story.viborPoyavleniyaPersongei();
  story.NextInkAfterTap->AfterShops();
}

void PhoneCall::InteractableButtonsOn() { SetButtonsInteractable(true); }

void PhoneCall::InteractableButtonsOff() { SetButtonsInteractable(false); }

void PhoneCall::SetButtonsInteractable(bool interactable) {
  // Both buttons are switched together, even when the refusing one is hidden for the hero's own
  // call. A node without a Button component is passed over.
  for (const auto& button : {BtnResetCall, BtnAnswerCall}) {
    if (auto control = button->Get<engine::Button>()) control->SetInteractable(interactable);
  }
}

}  // namespace game
