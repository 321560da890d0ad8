#pragma once

#include <vector>

#include "engine/input/Collider.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/games/bubbles/BubblePace.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace game {

class newSpeedForMiniGame;

/// Bubbles rise in five lanes: a tap on a true one (tagged "Player") lowers the bar, a false one raises it, and so do
/// a true one that escapes and the passing of time. The background follows the bar until one of its end markers comes
/// into view: the top one wins, the bottom one loses. The pace rises in stages as the player taps.
class GamePuzuri : public MiniGame {
 public:
  static void Describe(engine::Schema<GamePuzuri>& schema);

  static constexpr engine::Seconds kWaitBeforeStart{1};
  static constexpr const char* TRUE_TAG = "Player";
  static constexpr const char* DANGER_POSE = "Pose";

  /// A bubble goes back to the pool, hidden.
  void ReturnToPool(engine::Node& bubble);
  /// A true bubble got away at the top.
  void Escaped();
  /// The lanes stand at shares of the screen's width, and the sea's ends are measured against the view's edges.
  bool LaysItselfOut() const override { return true; }

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Routine StartRoutine();
  void StartStep();
  engine::Routine SpawnRoutine();
  engine::Routine DriftRoutine();
  void RebuildPool();
  void MoveBar(float by) const;
  void Burst(std::vector<engine::Ref<engine::Node>>& bursts, int& next, engine::Vec2 at) const;
  void EndGame();

  engine::Ref<engine::Node> parentThisMiniGame;
  engine::Ref<engine::Node> upPointForEnd;
  engine::Ref<engine::Node> downPointForEnd;
  engine::Ref<engine::Camera> cameraS;
  engine::Vec3 screenBounds{0};
  std::vector<engine::Ref<engine::Node>> startPoint;
  std::vector<engine::Ref<engine::Node>> bubbles;
  engine::Ref<engine::Node> rod;
  engine::Ref<engine::Node> Planka;
  engine::Ref<engine::Node> BG;
  float speedBg = 2;
  engine::Ref<engine::Node> goForDestroi;
  std::vector<engine::Ref<engine::Node>> trueParticlPuzir;
  std::vector<engine::Ref<engine::Node>> falseParticlPuzir;
  int numTruePart = 0;
  int numFalsePart = 0;
  int forSpeed = 0;  ///< Bubbles tapped so far.
  int numPreviouseBubble = 0;
  engine::Ref<engine::Animator> objectForDanger;
  bool isEndGame = false;
  engine::Ref<newSpeedForMiniGame> mySpeedForMiniGames;
  BubblePace _pace;
  std::vector<float> _speedNew;
  std::vector<float> _speedForSpawn;
  int valueForWin = 0;
  engine::Routine _spawn;
  engine::Routine _drift;
};

/// On each bubble: it rises to its height in the shared rise time, swaying.
class Underwater_Bubble_Move : public engine::Component {
 public:
  static void Describe(engine::Schema<Underwater_Bubble_Move>& schema);

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _distance = 10;
  float _duration = 5;
  float _Xdistance = 1;
  float _Xduration = 1;
  engine::Ref<newSpeedForMiniGame> mySpeedForMiniGames;
  bool _started = false;
};

/// Above the screen: a bubble that gets there goes back to the pool, and a true one raises the bar a little.
class ScriptOnPuzir : public engine::Component, public engine::TriggerListener {
 public:
  static void Describe(engine::Schema<ScriptOnPuzir>& schema);
  void OnOverlapBegin(engine::Collider& other) override;

 private:
  engine::Ref<GamePuzuri> gamePuzuri;
};

/// On each burst: it hides itself after a while.
class ScriptOnDisableParticlePuzir : public engine::Component {
 public:
  static void Describe(engine::Schema<ScriptOnDisableParticlePuzir>& schema);

 protected:
  void OnEnable() override;

 private:
  engine::Routine HideLater();
  float setTimerToDestroi = 0.6f;
};

}  // namespace game
