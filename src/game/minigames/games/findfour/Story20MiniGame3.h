#pragma once

#include <vector>

#include "game/minigames/MiniGame.h"
#include "game/minigames/games/findfour/FindFourAttempt.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace game {

/// Drags the game's wide location sideways between two edge markers, and tells a drag from a tap.
class MoveLocationWithMouse : public engine::Component {
 public:
  static void Describe(engine::Schema<MoveLocationWithMouse>& schema);

  engine::Ref<engine::Camera> CameraS;
  engine::Ref<MiniGame> Game;  ///< The drag waits, as the game does, until the game can be seen.
  /// The top-right corner of the view, from the camera's middle: the view spans x from -x to x around the camera.
  engine::Vec3 screenBounds{0};
  bool IsStart = false;
  bool IsMove = false;
  bool WasDragging = false;

 protected:
  void OnFrame() override;

 private:
  engine::Ref<engine::Node> LeftStop;
  engine::Ref<engine::Node> RightStop;
  float _speed = 60;
  engine::Vec2 _startMousePos{0};
  engine::Vec2 _oldPos{0};
  bool _stopMoveRight = false;
  bool _stopMoveleft = false;
  float _dragThresholdPixels = 10;
  bool _dragStarted = false;
};

/// A wide location with items in it: each attempt allows so many taps, and four true items among them win it.
class Story20MiniGame3 : public MiniGame {
 public:
  static void Describe(engine::Schema<Story20MiniGame3>& schema);

  static constexpr engine::Seconds HALF_DELAY_DARK{0.5};
  static constexpr engine::Seconds kFreezeBeforeFade{2.5};

  void EndGame() { EndOnce(Result); }
  void GoToEndGame() { FreezeAndEnd(); }
  void Reset();

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  void TapAt(int index);
  void EndAttempt(FindFourAttempt::Outcome outcome);
  void EnableColliders(bool isEnabled) const;
  void PlayFreezeSound() const;
  engine::Routine FreezeAndEnd();
  engine::Routine ResetRoutine();

  engine::Ref<engine::Node> ParentThisMiniGame;
  engine::Ref<MoveLocationWithMouse> MoveLocation;
  std::vector<engine::Ref<engine::Node>> Items;
  std::vector<engine::Ref<engine::Node>> Items_Light;
  std::vector<engine::Ref<engine::Node>> Items_Froze;
  std::vector<bool> True_Item;
  int Result = 0;
  FindFourAttempt _attempt;
  int _tapsAllowed = 5;
  engine::Ref<engine::Animator> ShadowScreen;
  engine::Ref<engine::AudioSource> _audioSource;
  Clip _audioTapOnItem;
  Clip _audioFrozenItem;
  bool _isRegistered = false;
};

}  // namespace game
