#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/input/Collider.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/games/monster/MonsterApproach.h"

namespace engine {
class Animator;
class BoxArea;
class Drawable;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Something comes up out of the water from a side drawn at random, a crosshair sweeps, and there is one arrow: on the
/// head it wins. A miss, or no shot before the approach is over, loses. At 60 % of the approach a red warning shows.
class ScriptStory12MiniGame5 : public MiniGame {
 public:
  static void Describe(engine::Schema<ScriptStory12MiniGame5>& schema);

  static constexpr engine::Seconds WAIT_LOSE_ANIMATION{4};
  static constexpr engine::Seconds WAIT_ACTIVE_SHOOT{0.5};
  static constexpr engine::Seconds WAIT_TO_CLOSE_GAME{1};
  static constexpr engine::Seconds WAIT_AFTER_SHOOT{0.1};
  static constexpr engine::Seconds WAIT_AFTER_START_DIE_MONSTER_ANIMATION{1};
  static constexpr engine::Color RED_COLOR{1, 0, 0, 1};
  static constexpr engine::Color WHITE_COLOR{1, 1, 1, 1};
  static constexpr const char* POSE = "Pose";
  static constexpr int kPoseDies = 1;
  static constexpr int kPoseAttacks = 2;
  /// The arrow's parameter that sends it on over the water after a miss.
  static constexpr const char* MISSED = "Missed";

  /// For authored bindings.
  void EndGame();
  void ArrowInTarget() { IsArrowInTarget = true; }

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Routine CrosshairRoutine();
  engine::Routine ArrowRoutine();
  engine::Routine ApproachRoutine();
  engine::Routine LoseRoutine();
  engine::Routine WinRoutine();
  void Report();

  engine::Ref<engine::Node> ParentThisMiniGame;
  bool IsArrowInTarget = false;
  bool IsShoot = true;
  bool _isEndGame = false;
  int _result = 0;
  bool _isSoundInGame = true;
  MonsterApproach _approach;
  engine::Ref<engine::Animator> _targetMiniGame;
  engine::Ref<engine::Animator> _monster;
  engine::Ref<engine::Node> _canvasForRedPulse;
  engine::Ref<engine::Animator> _arrow;
  engine::Ref<engine::BoxArea> _arrowCollider;
  engine::Ref<engine::Animator> _animatorCross;
  engine::Ref<engine::SpriteRenderer> _crossSprite;
  engine::Ref<engine::Node> _blood;
  engine::Ref<engine::Node> _audioShowMonster;
  engine::Ref<engine::Node> _audioHitMonster;
  engine::Ref<engine::Node> _audioMissMonster;
  std::vector<engine::Controller> _animatorForChooseSide;
  engine::Routine _approachRoutine;
};

/// On the arrow: the head it touches at the end of its flight.
class HeadHitOnArrow : public engine::Component, public engine::TriggerListener {
 public:
  static void Describe(engine::Schema<HeadHitOnArrow>& schema);
  void OnOverlapBegin(engine::Collider& other) override;

 private:
  engine::Ref<ScriptStory12MiniGame5> scriptStory12MiniGame5;
};

/// Scrolls a picture as a handle moves: the water streams past as the thing comes closer.
class MoveBg : public engine::Component {
 public:
  static void Describe(engine::Schema<MoveBg>& schema);

 protected:
  void OnFrame() override;

 private:
  engine::Ref<engine::Drawable> _BgImage;
  engine::Ref<engine::Node> _handle;
};

}  // namespace game
