#pragma once

#include <vector>

#include "game/minigames/PickGame.h"
#include "game/minigames/games/pickfive/PickFiveTry.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

/// After an intro, five right items must be tapped within a time limit; a wrong one loses the try. The script gives
/// the number of tries, and between them the screen fades to black and the intro plays again.
class Story20MiniGame4 : public PickMiniGame {
 public:
  static void Describe(engine::Schema<Story20MiniGame4>& schema);

  static constexpr engine::Seconds WAIT_TO_CLOSE_GAME{1};
  static constexpr engine::Seconds WAIT_BEFORE_FADE{3};
  static constexpr engine::Seconds WAIT_AFTER_FADE{0.5};
  static constexpr engine::Seconds FADE_DURATION{1};
  static constexpr float FADE_VISIBLE_ALPHA = 1;
  static constexpr float FADE_HIDDEN_ALPHA = 0;
  static constexpr const char* PICK_TRIGGER = "Pick";
  static constexpr const char* BLACK_BG_OBJECT_NAME = "BlackBG";

 protected:
  void Begin() override;
  void OnPick(engine::Node& picked, PickableObject& pickable) override;
  void OnDestroy() override;

 private:
  void EnablePicking(bool isEnabled) const;
  void PlayIntro();
  engine::Routine IntroRoutine();
  engine::Routine TimerRoutine();
  void EndTry(bool won);
  engine::Routine RestartRoutine();
  void ResetPickables() const;
  engine::Routine FadeBlack(float alpha);

  int _globalAttempt = 0;  ///< Further tries left.
  engine::Ref<engine::Node> _blackBackground;
  bool isEndGame = false;  ///< This try has ended.
  PickFiveTry _try;
  std::vector<int> wrongPickIndices;
  bool isWin = false;
  float gameDuration = 60;
  engine::Routine _timerRoutine;
  engine::Routine _introRoutine;
  engine::Ref<engine::Animator> firstPathAnimator;
  bool isCanPlay = false;
  std::vector<engine::Ref<PickableObject>> _pickableObjects;
  std::vector<engine::Ref<engine::Animator>> _pickableAnimators;
  std::vector<engine::Ref<engine::Collider>> _pickableColliders;
};

/// The first descendant of that name, depth first.
engine::Ref<engine::Node> FindChildByName(const engine::Node& parent, std::string_view objectName);

}  // namespace game
