#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Calls.h"
#include "game/minigames/MiniGame.h"

namespace engine {
class AudioSource;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class SpinSpriteUV;

/// The stick that the pages offer one `step` from `current`, wrapping round `count` sticks.
int PageStick(int current, int step, int count);

/// Which of the ball's outcomes shows: 0 both choices right, 1 one of them, 2 neither.
int ShotOutcome(bool rightStick, bool rightDirection);

/// Story 16's billiard shot: the player pages through the cues and takes one, then picks a direction. Only the right
/// cue with the right direction pots the ball.
class Story16MiniGame4 : public MiniGame {
 public:
  static constexpr engine::Seconds DELAY_START{1};
  static constexpr int TRUE_STICK = 2;
  static constexpr engine::Seconds DELAY_NEXT_STEP{0.5};
  static constexpr engine::Seconds DELAY_SOUND{3.5};

  static void Describe(engine::Schema<Story16MiniGame4>& schema);

  void ChooseLeftStick();
  void ChooseRightStick();
  void ChooseStick();
  void StartShowShoot(bool result);

 protected:
  void OnStart() override;

 private:
  engine::Routine Opening();
  engine::Routine ConfirmStick();
  engine::Routine Shoot();
  engine::Routine ShotSound();
  engine::Routine CloseAfterBall();
  void ShowStick();

  engine::Ref<engine::Node> ParentThisMiniGame;
  engine::Ref<engine::Animator> _ball;
  engine::Ref<SpinSpriteUV> _ballUV;
  engine::Ref<engine::Animator> _showShoot;
  engine::Ref<engine::Animator> _shootOnBall;
  engine::Ref<engine::Node> _UI1;
  engine::Ref<engine::Node> _UI2;
  engine::Ref<engine::SpriteRenderer> _stick;
  /// The cue that strikes in the shot: it takes the picture of the one the player took.
  engine::Ref<engine::SpriteRenderer> _shotCue;
  std::vector<std::shared_ptr<engine::Sprite>> _spritesStick;
  engine::Controller _winAnimator, _lose1Animator, _lose2Animator;
  engine::Controller _showShootAnim, _hideShootAnim;
  engine::Ref<engine::AudioSource> _audioSource;
  Clip _audioClip;
  engine::Ref<engine::AudioSource> _audioSourceShoot;
  Clip _audioClipShoot;

  int _numStick = 0;
  bool _wasChoosedStick = false;
  bool _wasChoosedDirection = false;
  bool _firstStep = false;
  bool _secondStep = false;
};

/// Turns a ball by scrolling its picture.
class SpinSpriteUV : public engine::Component {
 public:
  static void Describe(engine::Schema<SpinSpriteUV>& schema);

 protected:
  void OnFrame() override;

 private:
  float speed = 0.25f;  ///< Picture heights a second.
};

/// Lets a sprite with an area act as a button: a press on it runs `onClick`.
class SpriteButton : public engine::Component, public engine::PressListener {
 public:
  static void Describe(engine::Schema<SpriteButton>& schema);

  void OnPointerDown(engine::PointerEvent& event) override;

 private:
  engine::Event onClick;
};

}  // namespace game
