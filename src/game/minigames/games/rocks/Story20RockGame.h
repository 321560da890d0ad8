#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/games/rocks/RockAttempts.h"

namespace game {

/// The two rock games of story 20, one implementation: a hint, a darkening, then five true rocks to tap within a
/// minute. A false tap replays the hint once; a second loses.
class Story20RockGame : public MiniGame {
 public:
  /// What tells the two games apart.
  enum class Hint {
    Shake,       ///< Game 1: the false rocks shake, and shake again at a false tap.
    Silhouette,  ///< Game 2: a silhouette shows; a false tap lights the rock.
  };

  static constexpr engine::Seconds DELAY_START{1};
  static constexpr engine::Seconds DELAY_AFTER_SHAKE{4};
  static constexpr engine::Seconds kAttemptTime{60};
  static constexpr engine::Seconds kDarkAfterHint{0.5};

  template <class Game>
  static void DescribeRocks(engine::Schema<Game>& schema);

 protected:
  explicit Story20RockGame(Hint hint) : _hint(hint) {}

  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Routine StartInteractive();
  engine::Routine StartInteractiveWithTap();
  engine::Routine Timer();
  engine::Routine Replay();
  void TrueTap(int index);
  void FalseTap(int index);
  void StartAudio(bool isTrue) const;
  void ShakeFalseRocks(bool isShaking) const;
  void Finish(MiniGamesResult result);

  Hint _hint;
  engine::Routine _timer;

 protected:
  engine::Ref<engine::Node> ParentThisMiniGame;
  std::vector<engine::Ref<engine::Node>> Rocks;
  std::vector<bool> TrueFalseRoks;  ///< Sic.
  std::vector<engine::Ref<engine::Node>> LightningRocks;
  engine::Ref<engine::Animator> _siluet;
  engine::Ref<engine::Animator> _darkening;
  engine::Controller _animationShake;
  engine::Ref<engine::AudioSource> _audioSource;
  Clip _audioClipTrue;
  Clip _audioClipFalse;
  bool _isTapOn = false;
  RockAttempts _attempts;
};

/// Game 1: the false rocks shake.
class Story20MiniGame1 : public Story20RockGame {
 public:
  Story20MiniGame1() : Story20RockGame(Hint::Shake) {}
  static void Describe(engine::Schema<Story20MiniGame1>& schema) { DescribeRocks(schema); }
};

/// Game 2: a silhouette shows where the true rocks lie.
class Story20MiniGame2 : public Story20RockGame {
 public:
  Story20MiniGame2() : Story20RockGame(Hint::Silhouette) {}
  static void Describe(engine::Schema<Story20MiniGame2>& schema) { DescribeRocks(schema); }
};

}  // namespace game
