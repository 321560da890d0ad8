/*
 * Flies an aim along one of five curves and lets a press shoot at whatever apple it overlaps.
 * HitApple reports overlaps to the rule, which keeps the touched node as currentPickObject; Shoot
 * turns that into an apple index for AppleVolley, which decides on a hit and on the last arrow.
 * After each shot, or on reaching the end of a curve, the aim starts on a newly drawn path. The
 * last arrow ends the game with the number of apples hit.
 */
#include "game/minigames/games/apples/RuleMiniGameVOTAppleAndArrow.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "game/minigames/PickTools.h"

namespace game {

REGISTER_COMPONENT(RuleMiniGameVOTAppleAndArrow);
REGISTER_COMPONENT(HitApple);

void RuleMiniGameVOTAppleAndArrow::Describe(engine::Schema<RuleMiniGameVOTAppleAndArrow>& schema) {
  using Self = RuleMiniGameVOTAppleAndArrow;
  schema.Field("curve1", &Self::curve1).Required();
  schema.Field("curve2", &Self::curve2).Required();
  schema.Field("curve3", &Self::curve3).Required();
  schema.Field("curve4", &Self::curve4).Required();
  schema.Field("curve5", &Self::curve5).Required();
  schema.Field("aimPoint", &Self::aimPoint).Required();
  schema.Field("apple", &Self::apple).Required();
  schema.Field("canMove", &Self::canMove);
  schema.Field("retryCount", &Self::retryCount);
  schema.Field("hitAppleAnim", &Self::hitAppleAnim);
  schema.Field("missAnim", &Self::missAnim);
  schema.Field("speed", &Self::speed);
  schema.Field("missObject", &Self::missObject);
  schema.Field("audioSource", &Self::audioSource);
  schema.Field("missClip", &Self::missClip);
  schema.Field("hitClip", &Self::hitClip);
}

const std::vector<engine::Vec3>& RuleMiniGameVOTAppleAndArrow::Curve(int path) const {
  const std::array curves{&curve1, &curve2, &curve3, &curve4, &curve5};
  // The checked access throws for a path outside 0 to 4 and never reads past the array.
  return *curves.at(path);
}

void RuleMiniGameVOTAppleAndArrow::OnStart() {
  // The volley counts down its own copy, so retryCount keeps the configured number.
  _volley.retryCount = retryCount;
  numCurve = pastRandomNum = engine::Get<engine::Random>().Int(0, AppleVolley::kPaths);
  Register(GetNode());
}

void RuleMiniGameVOTAppleAndArrow::Untouch(const engine::Node& left) {
  // Leaving some other node does not clear the mark on the apple that is still under the aim.
  if (currentPickObject.Get() == &left) currentPickObject = {};
}

void RuleMiniGameVOTAppleAndArrow::OnFrame() {
  if (isEnd) return;
  // The shot is settled before the aim moves, so it counts for the apple marked at the moment of
  // the press. It may also end the game, hence the second check.
  if (TakesInput() && engine::Get<engine::Input>().WasPressed()) {
    Shoot();
    if (isEnd) return;
  }
  if (canMove) {
    PlaceAim(numCurve);
    // Speed is in curves per second: at 0.5 the aim needs two seconds for a path.
    if (t < 1) t = std::clamp(t + engine::DeltaTime() * speed, 0.0f, 1.0f);
  }
  // Reaching the end costs no arrow. PlaceAim sets both the aim and endPosition, so after a switch
  // the next moving frame refreshes the two before they are compared again.
  if (glm::distance(aimPoint->LocalPosition(), endPosition) < kEndDistance) {
    SwitchPath();
    if (const auto animator = aimPoint->Get<engine::Animator>()) animator->Replay();
  }
}

void RuleMiniGameVOTAppleAndArrow::Shoot() {
  std::optional<int> under;
  if (currentPickObject) {
    // A node without a PickableObject leaves the index empty, and the shot is a miss.
    if (const auto pickable = currentPickObject->Get<PickableObject>()) under = pickable->indexItem;
  }
  const AppleVolley::Shot shot = _volley.Fire(under);
  // The mark ends with the shot: the next one needs an apple under the aim again.
  currentPickObject = {};
  if (shot.hit) {
    const engine::Ref<engine::Node>& fallen = apple.at(*shot.hit);
    if (const auto animator = fallen->Get<engine::Animator>()) animator->SetController(hitAppleAnim);
    // With its colliders off, the fallen apple no longer overlaps the aim.
    for (const auto& collider : fallen->GetAllInTree<engine::Collider>(engine::Search::All))
      collider->SetEnabled(false);
  } else if (missObject) {
    if (const auto animator = missObject->Get<engine::Animator>()) animator->SetController(missAnim);
  }
  Play(audioSource, shot.hit ? hitClip : missClip);
  // Must follow Fire, so that the draw already knows of the apple that has just fallen and looks
  // for another.
  SwitchPath();
  if (!shot.isLast) {
    if (const auto animator = aimPoint->Get<engine::Animator>()) animator->Replay();
    return;
  }
  EndGame();
}

void RuleMiniGameVOTAppleAndArrow::PlaceAim(int path) {
  if (path < 0 || path >= AppleVolley::kPaths) return;
  const std::vector<engine::Vec3>& points = Curve(path);
  aimPoint->SetLocalPosition(Bezier::GetFourPoint(points.at(0), points.at(1), points.at(2), points.at(3), t));
  endPosition = points.at(3);
}

void RuleMiniGameVOTAppleAndArrow::SwitchPath() {
  numCurve = pastRandomNum = _volley.DrawPath(engine::Get<engine::Random>());
  t = 0;
}

void RuleMiniGameVOTAppleAndArrow::EndGame() {
  engine::LogInfo("Конец");
  canMove = false;
  aimPoint->SetActive(false);
  t = 0;
  // Stops OnFrame for good, so no press can fire after the last arrow.
  isEnd = true;
  EndOnce(_volley.countHitApple);
}

void HitApple::Describe(engine::Schema<HitApple>& schema) { schema.Field("rule", &HitApple::rule).Required(); }

// Passes on any collider it meets; whether that node is an apple is settled only when a shot is
// fired.
void HitApple::OnOverlapBegin(engine::Collider& other) {
  if (rule) rule->Touch(&other.GetNode());
}

void HitApple::OnOverlapEnd(engine::Collider& other) {
  if (rule) rule->Untouch(other.GetNode());
}

}  // namespace game
