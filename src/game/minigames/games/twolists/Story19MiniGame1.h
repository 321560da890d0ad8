#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Calls.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/games/twolists/TwoListsRound.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace game {

class Story19MiniGame1;

/// An answer in one of the two lists. A double tap picks it, and its mark shows at once whether it was right.
class BtnStory19MiniGame : public engine::Component {
 public:
  static void Describe(engine::Schema<BtnStory19MiniGame>& schema);

  void WhatSide();
  void ShowMark(bool shown, bool asRight);

  bool Choise = false;           ///< This answer is right.
  bool Right = false;            ///< It belongs to the right list.
  double doubleTapWindow = 0.3;  ///< In seconds of real time.
  engine::Event onDoubleTap;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnClick();

  engine::Ref<Story19MiniGame1> _story19MiniGame1;
  DoubleTap _taps;
  engine::Ref<engine::Node> TrueChoiseObj;
  engine::Ref<engine::Node> FalseChoiseObj;
};

/// Story 19's register: two scrolling lists of answers, one pick in each by a double tap, shuffled anew for each
/// attempt. The script gives the attempts; the last one decides, and a minute runs from the first.
class Story19MiniGame1 : public MiniGame {
 public:
  static constexpr engine::Seconds DELAY_START{1};
  static constexpr float SECONDS_TIMER = 60;
  static constexpr engine::Seconds DELAY_RESTART{1.5};

  static void Describe(engine::Schema<Story19MiniGame1>& schema);

  /// A double tap on an answer.
  void Pick(BtnStory19MiniGame& button);
  bool TimerOut() const { return _timerOut; }

  void ButtonsInteractableOnLeft() { SetInteractable(_buttonsLeft, true); }
  void ButtonsInteractableOnRight() { SetInteractable(_buttonsRight, true); }
  void ButtonsInteractableOnAll();
  void ButtonsInteractableOffLeft() { SetInteractable(_buttonsLeft, false); }
  void ButtonsInteractableOffRight() { SetInteractable(_buttonsRight, false); }
  void ButtonsInteractableOffAll();

 private:
  void OnEnable() override;
  void OnStart() override;
  engine::Routine Opening();
  void Tap();
  void AudioTap(bool isTrue);
  engine::Routine RestartMini();
  engine::Routine Clock();
  void Shuffle();
  void RefreshScrollView();
  void BtnTurnOffChoisedObj();
  void SetInteractable(const std::vector<engine::Ref<engine::Button>>& buttons, bool interactable);

  engine::Ref<engine::Node> ParentThisMiniGame;
  engine::Ref<engine::Node> _parentLeft;
  engine::Ref<engine::Node> _parentRight;
  std::vector<engine::Ref<engine::Button>> _buttonsLeft;
  std::vector<engine::Ref<engine::Button>> _buttonsRight;
  engine::Ref<engine::ScrollView> _leftScrollView;
  engine::Ref<engine::ScrollView> _rightScrollView;
  engine::Ref<engine::Node> _panelDarkening;
  engine::Controller _darkening;
  engine::Ref<engine::AudioSource> _audioSourceTimer;
  Clip _audioClipTimer;
  engine::Ref<engine::AudioSource> _audioSource;
  Clip _audioClipTrue;
  Clip _audioClipFalse;
  TwoListsRound _round;
  bool _timerOut = false;
};

}  // namespace game
