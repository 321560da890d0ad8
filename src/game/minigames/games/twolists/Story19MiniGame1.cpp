/*
 * Plays a game of two lists in which answers are picked by double tap. BtnStory19MiniGame filters
 * clicks and passes itself to Pick; the round accepts or refuses it, and Tap acts on the outcome:
 * wait, restart, win or lose. Opening starts the clock once, so it runs on across restarts. Clock
 * and RestartMini can therefore overlap, and each checks HasEnded after its last wait.
 */
#include "game/minigames/games/twolists/Story19MiniGame1.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/story/controller/InkNames.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {
constexpr float kListTop = 1;
}  // namespace

REGISTER_COMPONENT(BtnStory19MiniGame);
REGISTER_COMPONENT(Story19MiniGame1);

void BtnStory19MiniGame::Describe(engine::Schema<BtnStory19MiniGame>& schema) {
  using Self = BtnStory19MiniGame;
  schema.Field("story19MiniGame1", &Self::_story19MiniGame1).Required();
  schema.Field("Choise", &Self::Choise);
  schema.Field("Right", &Self::Right);
  schema.Field("doubleTapWindow", &Self::doubleTapWindow);
  schema.Field("onDoubleTap", &Self::onDoubleTap);
  schema.Field("TrueChoiseObj", &Self::TrueChoiseObj).Required();
  schema.Field("FalseChoiseObj", &Self::FalseChoiseObj).Required();
}

void BtnStory19MiniGame::OnEnable() {
  // Copied on enabling, so a later change to doubleTapWindow counts from the next enabling.
  _taps.window = doubleTapWindow;
  if (auto button = GetNode().Get<engine::Button>()) button->onClick.Add(*this, [this] { OnClick(); });
}

void BtnStory19MiniGame::OnDisable() {
  // Undoes the Add of OnEnable, so that enabling again does not leave two handlers for one click.
  if (auto button = GetNode().Get<engine::Button>()) button->onClick.Clear();
}

void BtnStory19MiniGame::OnClick() {
  if (!_taps.Tap(engine::RealTime())) return;
  onDoubleTap.Emit();
  // The event goes out even after the time is up; just the pick is held back.
  if (!_story19MiniGame1->TimerOut()) WhatSide();
}

void BtnStory19MiniGame::WhatSide() { _story19MiniGame1->Pick(*this); }

void BtnStory19MiniGame::ShowMark(bool shown, bool asRight) {
  // At most one mark shows: (true, false) gives the false one, and shown = false hides both.
  TrueChoiseObj->SetActive(shown && asRight);
  FalseChoiseObj->SetActive(shown && !asRight);
}

void Story19MiniGame1::Describe(engine::Schema<Story19MiniGame1>& schema) {
  using Self = Story19MiniGame1;
  schema.Field("ParentThisMiniGame", &Self::ParentThisMiniGame).Required();
  schema.Field("parentLeft", &Self::_parentLeft).Required();
  schema.Field("parentRight", &Self::_parentRight).Required();
  schema.Field("buttonsLeft", &Self::_buttonsLeft).Required();
  schema.Field("buttonsRight", &Self::_buttonsRight).Required();
  schema.Field("leftScrollView", &Self::_leftScrollView).Required();
  schema.Field("rightScrollView", &Self::_rightScrollView).Required();
  schema.Field("panelDarkening", &Self::_panelDarkening).Required();
  schema.Field("darkening", &Self::_darkening).Required();
  schema.Field("audioSourceTimer", &Self::_audioSourceTimer);
  schema.Field("audioClipTimer", &Self::_audioClipTimer);
  schema.Field("audioSource", &Self::_audioSource);
  schema.Field("audioClipTrue", &Self::_audioClipTrue);
  schema.Field("audioClipFalse", &Self::_audioClipFalse);
  schema.Handler("RestartMini", &Self::RestartMini);
}

// Keeps the lists locked until Opening has waited and shuffled.
void Story19MiniGame1::OnEnable() { ButtonsInteractableOffAll(); }

void Story19MiniGame1::OnStart() {
  Register(ParentThisMiniGame);
  _round.attempts = _myInk->Vars().Int(InkVar::kMiniGameAttempts);
  Opening();
}

engine::Routine Story19MiniGame1::Opening() {
  co_await engine::Wait(DELAY_START);
  Shuffle();
  ButtonsInteractableOnAll();
  Clock();
  PlayUnlessMuted(_audioSourceTimer, _audioClipTimer);
}

void Story19MiniGame1::Pick(BtnStory19MiniGame& button) {
  // The round is asked last, so a pick made after the end or while input is off is not recorded.
  if (HasEnded() || !TakesInput() || !_round.Pick(button.Right, button.Choise)) return;
  // Locks the list just used and leaves the other as it is.
  if (button.Right) {
    ButtonsInteractableOffRight();
  } else {
    ButtonsInteractableOffLeft();
  }
  button.ShowMark(true, button.Choise);
  Tap();
  AudioTap(button.Choise);
}

void Story19MiniGame1::Tap() {
  switch (_round.AfterPick()) {
    case TwoListsRound::Outcome::NextAttempt:
      RestartMini();
      break;
    case TwoListsRound::Outcome::Won:
      EndOnce(MiniGamesResult::WIN);
      break;
    case TwoListsRound::Outcome::Lost:
      EndOnce(MiniGamesResult::LOSE);
      break;
    case TwoListsRound::Outcome::Waiting:
      break;
  }
}

void Story19MiniGame1::AudioTap(bool isTrue) {
  PlayUnlessMuted(_audioSource, isTrue ? _audioClipTrue : _audioClipFalse);
}

engine::Routine Story19MiniGame1::RestartMini() {
  co_await engine::Wait(DELAY_RESTART);
  _panelDarkening->SetActive(true);
  engine::Animator& fade = *_panelDarkening->Get<engine::Animator>();
  fade.SetController(_darkening);
  co_await engine::Wait(fade.StateLength() / 2);
  // The lists are shuffled, scrolled up and cleared of marks together, halfway through the
  // darkening.
  Shuffle();
  RefreshScrollView();
  _round.NextAttempt();
  BtnTurnOffChoisedObj();
  co_await engine::Wait(fade.StateLength() / 2);
  _panelDarkening->SetActive(false);
  co_await engine::Wait(DELAY_START);
  // The clock may have ended the game during the waits; the buttons must then stay off.
  if (!HasEnded()) ButtonsInteractableOnAll();
}

engine::Routine Story19MiniGame1::Clock() {
  _timerOut = false;
  co_await engine::Wait(SECONDS_TIMER);
  // Once the attempt on hand has both its picks, the clock no longer limits the game.
  if (HasEnded() || !_round.ClockStillCounts()) co_return;
  _timerOut = true;
  ButtonsInteractableOffAll();
  for (const auto& parent : {_parentLeft, _parentRight}) {
    // Marks each answer in both lists as false, right ones included.
    for (const auto& answer : parent->GetAllInTree<BtnStory19MiniGame>(engine::Search::All))
      answer->ShowMark(true, false);
  }
  _leftScrollView->SetEnabled(false);
  _rightScrollView->SetEnabled(false);
  EndOnce(MiniGamesResult::LOSE);
}

void Story19MiniGame1::Shuffle() {
  auto& random = engine::Get<engine::Random>();
  for (const auto& parent : {_parentLeft, _parentRight}) {
    const int count = parent->ChildCount();
    for (int index = 0; index < count; ++index) {
      // Each step draws from the children not yet placed and moves the drawn one to index. With A,
      // B, C and pick 2 at index 0 the order becomes C, A, B, and the next draw is between A and
      // B.
      const int pick = random.Int(index, count);
      parent->Child(pick)->SetSiblingIndex(index);
    }
  }
}

void Story19MiniGame1::RefreshScrollView() {
  // Both lists go back to the top, so the new order is seen from its start.
  _leftScrollView->SetVerticalPosition(kListTop);
  _rightScrollView->SetVerticalPosition(kListTop);
}

void Story19MiniGame1::BtnTurnOffChoisedObj() {
  for (const auto& parent : {_parentLeft, _parentRight}) {
    for (const auto& answer : parent->GetAllInTree<BtnStory19MiniGame>(engine::Search::All)) {
      answer->ShowMark(false, false);
    }
  }
}

void Story19MiniGame1::ButtonsInteractableOnAll() {
  ButtonsInteractableOnLeft();
  ButtonsInteractableOnRight();
}

void Story19MiniGame1::ButtonsInteractableOffAll() {
  ButtonsInteractableOffLeft();
  ButtonsInteractableOffRight();
}

void Story19MiniGame1::SetInteractable(const std::vector<engine::Ref<engine::Button>>& buttons, bool interactable) {
  for (const auto& button : buttons) button->SetInteractable(interactable);
}

}  // namespace game
