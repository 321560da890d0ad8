#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class Button;
class ScrollView;
class Template;
class Text;
}  // namespace engine

namespace game {

class MyInk;

/// One bubble of a chat: the other party's on the left, the hero's on the right, or the dots of someone typing.
class PhoneSmsMessage : public engine::Component {
 public:
  static void Describe(engine::Schema<PhoneSmsMessage>& schema);

  /// Shows `text` on its side and hides the other side and the dots.
  void Show(bool fromHero, const std::string& text);
  void ShowTyping();

  engine::Ref<engine::Text> LeftText;
  engine::Ref<engine::Text> RightText;
  engine::Ref<engine::Node> Left;
  engine::Ref<engine::Node> Right;
  engine::Ref<engine::Node> WritingText;
};

/// The chat in which the story goes on while a message is open: each line comes as a bubble after a moment of
/// typing, choices are buttons in the chat, and the conversation is kept in the variable that "WhatDataSmsGet"
/// names. It ends when the script sets "SmsPhone" to 2.
class PhoneSms : public engine::Component {
 public:
  static constexpr std::string_view CLOSE_PHONE_SMS = "2";
  static constexpr float SPEED_SHOW_PHONE_SMS = 0.3f;
  static constexpr float SPEED_HIDE_PHONE_SMS = 0.3f;
  static constexpr auto DELAY_WHAIT_NEXT_TEXT = 1s;
  static constexpr auto DELAY_BTN_CHOISE = 0.2s;

  static void Describe(engine::Schema<PhoneSms>& schema);

  void ShowSms(engine::Ref<engine::AudioSource> source);
  /// Bound to the next-line button.
  void NextText();
  void CloseSms();

  std::vector<std::string> ListMessages;  ///< The conversation as it will be stored.

 private:
  engine::Routine ShowPhoneSms(bool hasStoredMessages);
  void OldMessages();
  void RefreshView();
  engine::Routine WhaitShowText();
  engine::Routine StartbtnChoise();
  void CreateChoiceView(const std::string& text, int choiceIndex);
  void OnClickChoiceButton(int choiceIndex);
  engine::Routine HidePhoneSms();
  engine::Ref<PhoneSmsMessage> NewBubble();
  void ScrollToNewest();
  MyInk& Story();

  std::vector<engine::Ref<engine::Button>> ListBtnChoise;
  std::string _whatDataSmsGet;
  std::string _textFromInk;
  engine::Ref<game::MyInk> _myInk;
  engine::Ref<engine::Node> _mainSms;
  engine::Ref<engine::Text> _nameWhoWrite;
  std::shared_ptr<engine::Template> _templateSms;
  std::shared_ptr<engine::Template> _templateChoise;
  engine::Ref<engine::Node> _parentForMessages;
  engine::Ref<engine::ScrollView> _scroll;
  engine::Controller _hideCharacterPanelAnimator;
  engine::Controller _showCharacterPanelAnimator;
  engine::Ref<engine::Button> _btnNextText;
  engine::Ref<PhoneSmsMessage> _phoneSmsMessage;
  engine::Ref<engine::AudioSource> _audioSource;
  bool _isClosing = false;
};

}  // namespace game
