#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/minigames/MiniGame.h"

namespace engine {
class AudioClip;
class AudioSource;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// The chance that a roll, counted from 1, comes up even. The third always does.
constexpr float EvenChance(int roll) {
  constexpr float kChances[] = {0.5f, 0.6f};
  return roll == 1 || roll == 2 ? kChances[roll - 1] : 1;
}

/// A die is rolled until it shows an even face, or the script's number of attempts is used up.
class Story22MiniGame1 : public MiniGame {
 public:
  static void Describe(engine::Schema<Story22MiniGame1>& schema);

 protected:
  void OnStart() override;

 private:
  using Faces = std::vector<std::shared_ptr<engine::Sprite>>;

  engine::Routine PerformAttempts(int attempts);
  /// Picks the face that the shake will end on; true for an even one.
  bool Roll(int roll);
  engine::Routine PauseBetweenRolls();

  engine::Ref<engine::Node> ParentThisMiniGame;
  engine::Ref<engine::Animator> Animator;  ///< The die's.
  engine::Ref<engine::SpriteRenderer> _cubes;
  Faces _evenNumbers;
  Faces _unearedNumbers;  ///< The odd faces.
  engine::Ref<engine::Animator> _darkening;
  engine::Controller _showDarkening;
  engine::Controller _animationShake;
  engine::Ref<engine::AudioSource> _audioSource;
  Clip _audioClipTrue;
  Clip _audioClipFalse;
  Clip _audioShake;
};

}  // namespace game
