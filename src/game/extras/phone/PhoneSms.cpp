/*
 * Plays the story as a chat: stored messages are shown again as bubbles, then NextText takes one
 * line at a time from the ink story. A line becomes a typing bubble that is filled after a pause,
 * while choices become buttons whose click leads back to NextText. ListMessages collects the
 * conversation in its stored form and is written to the story's variable when the chat has slid
 * away. The chat ends when a line leaves the message variable at CLOSE_PHONE_SMS, and the story
 * then gets its screen back.
 */
#include "game/extras/phone/PhoneSms.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/extras/phone/PhoneInk.h"
#include "game/extras/phone/PhoneRecords.h"
#include "game/extras/phone/PhoneSlide.h"
#include "game/story/controller/MyInk.h"
#include "game/story/tap/NextInkAfterTap.h"
#include "ink/Error.h"
#include "ink/Story.h"

namespace game {
namespace {
constexpr auto kAfterSlideOut = 2s;
}  // namespace

REGISTER_COMPONENT(PhoneSmsMessage);
REGISTER_COMPONENT(PhoneSms);

void PhoneSmsMessage::Describe(engine::Schema<PhoneSmsMessage>& schema) {
  schema.Field("LeftText", &PhoneSmsMessage::LeftText).Required();
  schema.Field("RightText", &PhoneSmsMessage::RightText).Required();
  schema.Field("Left", &PhoneSmsMessage::Left).Required();
  schema.Field("Right", &PhoneSmsMessage::Right).Required();
  schema.Field("WritingText", &PhoneSmsMessage::WritingText).Required();
}

void PhoneSmsMessage::Show(bool fromHero, const std::string& text) {
  WritingText->SetActive(false);
  (fromHero ? RightText : LeftText)->SetText(engine::Trim(text));
  Right->SetActive(fromHero);
  Left->SetActive(!fromHero);
  // Done after the sides are switched, so that the layout is measured with the side and text now
  // visible.
  engine::RebuildLayout(GetNode());
}

void PhoneSmsMessage::ShowTyping() {
  Left->SetActive(false);
  Right->SetActive(false);
  WritingText->SetActive(true);
}

void PhoneSms::Describe(engine::Schema<PhoneSms>& schema) {
  using Self = PhoneSms;
  schema.Field("myInk", &Self::_myInk);
  schema.Field("mainSms", &Self::_mainSms).Required();
  schema.Field("nameWhoWrite", &Self::_nameWhoWrite).Required();
  schema.Field("templateSms", &Self::_templateSms).Required();
  schema.Field("templateChoise", &Self::_templateChoise).Required();
  schema.Field("parentForMessages", &Self::_parentForMessages).Required();
  schema.Field("scroll", &Self::_scroll);
  schema.Field("hideCharacterPanelAnimator", &Self::_hideCharacterPanelAnimator).Required();
  schema.Field("showCharacterPanelAnimator", &Self::_showCharacterPanelAnimator).Required();
  schema.Field("btnNextText", &Self::_btnNextText).Required();
  schema.Handler("NextText", &Self::NextText);
}

MyInk& PhoneSms::Story() {
  // Looked up on first use when the scene has not set the field, and kept from then on.
  if (!_myInk) _myInk = MyInk::Find();
  return *_myInk;
}

void PhoneSms::ShowSms(engine::Ref<engine::AudioSource> source) {
  _audioSource = std::move(source);
  // Left set by the previous chat's closing; NextText would refuse to run with it.
  _isClosing = false;
  const InkVariables vars = Story().Vars();
  // This is the name of a variable, not the chat itself. The messages are read from the variable
  // so named, and stored there again at the end.
  _whatDataSmsGet = vars.Text(PhoneVar::kConversation);
  ListMessages.clear();
  _nameWhoWrite->SetText(vars.Text(PhoneVar::kOtherParty));
  _btnNextText->GetNode().SetActive(false);
  const bool hasStoredMessages = !vars.Text(_whatDataSmsGet).empty();
  ShowPhoneSms(hasStoredMessages);
}

engine::Routine PhoneSms::ShowPhoneSms(bool hasStoredMessages) {
  if (hasStoredMessages) {
    OldMessages();
  } else {
    // The first new line is requested before the slide is waited for. With stored messages,
    // OldMessages makes this same call once its bubbles are in place.
    NextText();
  }
  co_await Slide(*_mainSms->Get<engine::Animator>(), _showCharacterPanelAnimator, SPEED_SHOW_PHONE_SMS);
  // The sound that came with the message goes on until the screen has slid in.
  if (_audioSource) _audioSource->Stop();
}

void PhoneSms::OldMessages() {
  for (const std::string& raw : ConversationPieces(Story().Vars().Text(_whatDataSmsGet))) {
    ListMessages.push_back(raw);
    // An entry without its mark is kept, though it cannot be shown.
    const auto entry = ParseChatEntry(raw);
    if (!entry) continue;
    NewBubble()->Show(entry->fromHero, entry->text);
  }
  engine::RebuildLayout(*_parentForMessages);
  NextText();
}

engine::Ref<PhoneSmsMessage> PhoneSms::NewBubble() {
  const auto bubble = engine::Instantiate(_templateSms, _parentForMessages);
  // Remembered so that WhaitShowText can fill the bubble that RefreshView left in its typing
  // state.
  _phoneSmsMessage = bubble->Get<PhoneSmsMessage>();
  return _phoneSmsMessage;
}

void PhoneSms::NextText() {
  ink::Story& story = *Story().story;
  // An ink story cannot continue while it waits for a choice, so a call at that point does
  // nothing.
  if (_isClosing || !story.CanContinue()) return;
  // Hidden until the new line has been shown, so that a second tap cannot fetch another line while
  // the bubble is still typing.
  _btnNextText->GetNode().SetActive(false);
  try {
    _textFromInk = story.Continue();
  } catch (const ink::Error& failure) {
    return Story().FailOnInkError(failure.what());
  }
  // Tested after Continue, because running the line is what sets the variable. The closing line
  // itself gets neither a bubble nor a place in ListMessages.
  if (Story().Vars().Text(InkVar::kPhoneMessage) == CLOSE_PHONE_SMS) return CloseSms();
  RefreshView();
}

void PhoneSms::RefreshView() {
  // When choices are waiting, the buttons take the place of a bubble and the line just read is not
  // added to the chat.
  if (!Story().story->CurrentChoices().empty()) {
    StartbtnChoise();
    return;
  }
  NewBubble()->ShowTyping();
  engine::RebuildLayout(*_parentForMessages);
  ScrollToNewest();
  WhaitShowText();
}

engine::Routine PhoneSms::WhaitShowText() {
  co_await engine::Wait(DELAY_WHAIT_NEXT_TEXT);
  const InkVariables vars = Story().Vars();
  // Read after the pause, yet still about this line: the next-line button is hidden, so the chat
  // has not moved the story on meanwhile.
  const bool fromHero = vars.Speaker() == vars.Text(InkVar::kHeroName);
  _phoneSmsMessage->Show(fromHero, _textFromInk);
  // Stored as the story gave it, whereas Show trims the text for display.
  ListMessages.push_back(ChatEntryText(fromHero, _textFromInk));
  _btnNextText->GetNode().SetActive(true);
  engine::RebuildLayout(*_parentForMessages);
  ScrollToNewest();
}

engine::Routine PhoneSms::StartbtnChoise() {
  ListBtnChoise.clear();
  co_await engine::Wait(DELAY_BTN_CHOISE);
  const std::vector<ink::Choice> choices = Story().story->CurrentChoices();
  // The button is given its position in the list; the choice's own index is looked up when it is
  // clicked.
  for (int index = 0; index < std::ssize(choices); ++index) CreateChoiceView(choices[index].text, index);
  engine::RebuildLayout(*_parentForMessages);
  ScrollToNewest();
}

void PhoneSms::CreateChoiceView(const std::string& text, int choiceIndex) {
  const auto copy = engine::Instantiate(_templateChoise, _parentForMessages);
  if (auto label = copy->GetInTree<engine::Text>()) label->SetText(engine::Trim(text));
  auto button = copy->GetInTree<engine::Button>(engine::Search::All);
  // The button is destroyed within its own click: the handler holds this chat, not the button.
  button->onClick.Add(*this, [this, choiceIndex] { OnClickChoiceButton(choiceIndex); });
  ListBtnChoise.push_back(button);
}

void PhoneSms::OnClickChoiceButton(int choiceIndex) {
  for (const auto& button : ListBtnChoise) {
    if (!button) continue;
    // All the buttons are disarmed before the story moves, so that one set of choices is answered
    // once.
    button->onClick.Clear();
    button->SetInteractable(false);
  }
  ink::Story& story = *Story().story;
  const auto& choices = story.CurrentChoices();
  // The position is translated to the index that ink expects, and checked against the list as it
  // stands now.
  if (choiceIndex < std::ssize(choices)) story.Choose(choices[choiceIndex].index);
  for (const auto& button : ListBtnChoise) {
    if (button) button->GetNode().Destroy();
  }
  ListBtnChoise.clear();
  NextText();
}

void PhoneSms::CloseSms() {
  // A repeated call stops here, so the screen is hidden and the chat stored once for one opening.
  if (std::exchange(_isClosing, true)) return;
  // Put back to 0 so that the request to close does not stay in the story's variables.
  Story().Vars().Set(InkVar::kPhoneMessage, kPhoneRequestDone);
  _btnNextText->GetNode().SetActive(false);
  HidePhoneSms();
}

engine::Routine PhoneSms::HidePhoneSms() {
  co_await Slide(*_mainSms->Get<engine::Animator>(), _hideCharacterPanelAnimator, SPEED_HIDE_PHONE_SMS);
  co_await engine::Wait(kAfterSlideOut);
  MyInk& story = Story();
  // Written before AfterShops hands control back, so that whatever runs from there finds the whole
  // conversation, and before ListMessages is cleared below.
  story.Vars().Set(_whatDataSmsGet, JoinConversation(ListMessages));
  story.IsNotShowDialog = false;
  story.vklucheniNastroiki = false;
  story.ShowCornerButton();
  story.RazreshenieNaTap = false;
  story.NextInkAfterTap->AfterShops();
  _parentForMessages->DestroyChildren();
  story.Vars().Set(InkVar::kSaveGate, "0");
  ListMessages.clear();
  _mainSms->SetActive(false);
}

void PhoneSms::ScrollToNewest() {
  // Callers rebuild the layout first, so that the position applies to the content's new height.
  // The scroll view is optional in the scene.
  if (_scroll) _scroll->SetVerticalPosition(0);
}

}  // namespace game
