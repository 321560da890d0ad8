#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace game {

class MyInk;

/// How a call came out, as the script reads it from "CallResult" and "CallPhone".
enum class PhoneAnswer { RESET = 0, ANSWER = 1, CLOSECALL = 2, CONTINUES = 3 };

/// The call screen: it rings with the caller's name, and once answered stays behind the call's lines until the script
/// hangs up. A rejected call gives the story back itself, on the line after the call.
class PhoneCall : public engine::Component {
 public:
  static constexpr float SPEED_SHOW_PHONE_CALL = 0.3f;
  static constexpr float SPEED_HIDE_PHONE_CALL = 0.3f;
  static constexpr auto TIME_AFTER_TAP_ANSWER = 1s;

  static void Describe(engine::Schema<PhoneCall>& schema);

  void WhenSomebodyCall(engine::Ref<engine::AudioSource> source);
  void AnswerOnCall();
  void ResetCall();
  /// Slides the screen away and leaves the script alone.
  void ResetPhoneCall();
  /// The script has hung up.
  void ClosePhoneCall();

  void TurnOnAnswerObjects();
  void InteractableButtonsOn();
  void InteractableButtonsOff();

  engine::Ref<engine::Node> BtnResetCall;
  engine::Ref<engine::Node> BtnAnswerCall;

 private:
  engine::Routine ShowPhoneCall();
  engine::Routine StartShowTextPhoneCall();
  engine::Routine ShowTextPhoneCall();
  engine::Routine HidePhoneCall();
  /// Runs on after the screen has gone.
  engine::Task<> ChangeLocation();
  void SetButtonsInteractable(bool interactable);
  MyInk& Story();

  bool _isCallWasContinues = false;
  bool _isResetCall = false;
  engine::Ref<game::MyInk> _myInk;
  engine::Ref<engine::Node> _phoneObject;
  engine::Ref<engine::Text> _nameWhoCall;
  engine::Ref<engine::Text> _nameWhoCallWhenAnswerCall;
  engine::Ref<engine::Node> _bgWhenAnswerCall;
  /// What the ringing screen says of a call that comes in, and of one the hero makes: who calls whom, and what the
  /// button that takes the call does.
  std::vector<engine::Ref<engine::Node>> _incomingCaptions;
  std::vector<engine::Ref<engine::Node>> _outgoingCaptions;
  engine::Controller _hideCharacterPanelAnimator;
  engine::Controller _showCharacterPanelAnimator;
  engine::Ref<engine::AudioSource> _audioSource;
  int _answerCondition = 0;
  engine::Routine _hiding;
};

}  // namespace game
