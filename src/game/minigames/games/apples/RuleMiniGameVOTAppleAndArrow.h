#pragma once

#include <array>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/input/Collider.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/games/apples/AppleVolley.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

/// An aim glides along one of five curves over an apple tree, and a press anywhere shoots: an apple under the aim
/// falls. After each shot the aim starts on a curve whose apple still hangs; when the arrows run out, the hits are the
/// result.
class RuleMiniGameVOTAppleAndArrow : public MiniGame {
 public:
  static void Describe(engine::Schema<RuleMiniGameVOTAppleAndArrow>& schema);

  /// Closer than this to its end, the aim starts a new curve.
  static constexpr float kEndDistance = 0.4f;

  /// The apple under the aim, or none when it has left.
  void Touch(engine::Ref<engine::Node> touched) { currentPickObject = std::move(touched); }
  void Untouch(const engine::Node& left);

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void Shoot();
  void PlaceAim(int path);
  void SwitchPath();
  void EndGame();
  const std::vector<engine::Vec3>& Curve(int path) const;

  std::vector<engine::Vec3> curve1, curve2, curve3, curve4, curve5;
  engine::Vec3 endPosition{0};
  engine::Ref<engine::Node> aimPoint;
  std::vector<engine::Ref<engine::Node>> apple;
  bool canMove = true;
  int retryCount = 1;  ///< Arrows, as authored.
  AppleVolley _volley;
  engine::Controller hitAppleAnim;
  engine::Controller missAnim;
  float t = 0;
  float speed = 0.4f;
  engine::Ref<engine::Node> currentPickObject;  ///< The apple under the aim.
  int numCurve = 0;
  int pastRandomNum = 0;
  bool isEnd = false;
  engine::Ref<engine::Node> missObject;
  engine::Ref<engine::AudioSource> audioSource;
  Clip missClip;
  Clip hitClip;
};

/// On the aim: tells the game which apple it is over.
class HitApple : public engine::Component, public engine::TriggerListener {
 public:
  static void Describe(engine::Schema<HitApple>& schema);

  void OnOverlapBegin(engine::Collider& other) override;
  void OnOverlapEnd(engine::Collider& other) override;

 private:
  engine::Ref<RuleMiniGameVOTAppleAndArrow> rule;
};

}  // namespace game
