#pragma once

#include <vector>

#include "engine/input/Collider.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/games/shooting/ShotTally.h"

namespace engine {
class Animator;
class AudioSource;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

/// A sight that its animator moves over painted targets; a tap fires, and a shot close enough to the target the sight
/// entered last is a hit. The story grants the shots; the hits are the result. After each shot the sight is gone for
/// a reload.
class ShootCircle : public MiniGame, public engine::TriggerListener {
 public:
  static void Describe(engine::Schema<ShootCircle>& schema);

  static constexpr engine::Seconds kReload{2};
  static constexpr const char* TARGET_TAG = "MiniGameShootTarget";

  /// For the sight's animation.
  void StartShotHit() { Reload(); }
  void StartShotNotHit() { Reload(); }

  void OnOverlapBegin(engine::Collider& other) override;
  void OnOverlapEnd(engine::Collider& other) override;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void Fire();
  engine::Routine Reload();
  void EndGame();

  engine::Ref<engine::Node> parentThisMiniGame;
  engine::Ref<engine::Animator> animator;
  std::vector<engine::Vec2> VectorTarget;
  std::vector<engine::Ref<engine::Node>> goTarget;
  engine::Vec2 vPricel{0};
  bool _isShoot = false;
  int numTarget = 0;
  std::vector<engine::Ref<engine::SpriteRenderer>> goHits;
  float circleForAccessPoint = 0.5f;
  engine::Ref<engine::Text> Podschet;
  Clip audioShot;
  engine::Ref<engine::AudioSource> audioSource;
  std::vector<engine::Ref<engine::Node>> bullets;
  ShotTally _tally;
  bool _isEndGame = false;
  bool isInMishen = false;
  engine::Ref<engine::SpriteRenderer> _sight;
};

}  // namespace game
