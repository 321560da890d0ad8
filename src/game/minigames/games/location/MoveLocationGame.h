#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/games/location/LocationSearch.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

/// A wide place that the finger pans, with objects hidden in it. A tap reveals one: a valuable one ("Player") counts
/// toward the result, a worthless one ("Finish") only uses up a tap. Once the story's taps are used, "GameResult" is
/// the number of valuables found, and each object's variable says whether it was tapped.
///
/// Objects are named "1", "2", ...: their name less one is their place in `variablesInInk`.
class MoveLocationGame : public MiniGame {
 public:
  static constexpr std::string_view kValuableTag = "Player";
  static constexpr std::string_view kWorthlessTag = "Finish";
  /// A press held longer than this many frames is a pan, and its release reveals nothing.
  static constexpr int kFramesOfATap = 10;

  static void Describe(engine::Schema<MoveLocationGame>& schema);

  /// For authored bindings: ends the search as it stands.
  void EndGame() { EndOnce(_finds.value); }

 protected:
  void OnStart() override;
  void OnFrame() override;
  void AfterResultTaken() override;
  void OnDestroy() override;

 private:
  void Pan(engine::Vec2 pointer);
  void TapAt();

  engine::Ref<engine::Node> parentThisMiniGame;
  engine::Ref<engine::Node> leftStop;
  engine::Ref<engine::Node> rightStop;
  float speed = 10;
  std::vector<std::string> variablesInInk;  ///< By object.
  engine::Controller ShowAnimation;         ///< Given to an object as it is revealed.

  engine::Ref<engine::Collider> _ownCollider;  ///< The location's box, which catches the finger.
  float _halfScreen = 0;                       ///< Half the screen's width in the world.
  engine::Vec2 _oldPos{0};
  LocationPan _pan;
  LocationFinds _finds{0};
  int a = 0;  ///< Frames the press has been held.
  bool _isHeld = false;
  /// The story's place was blurred when the game came: the camera then draws nothing else, so the game lifts the blur
  /// while it runs.
  bool _wasBlurred = false;
};

}  // namespace game
