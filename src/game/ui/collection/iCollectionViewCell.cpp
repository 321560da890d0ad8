/*
 * Moves a cell between use and the pool, and brings its node to a pose in one of three ways. All
 * three walk the same table of position, angles and scale, with a Motion for each that holds its
 * tween and its follow velocity. A jump or a follow stops any running tween first, so that two
 * movements do not write the same property in turn.
 */
#include "game/ui/collection/iCollectionViewCell.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "game/ui/collection/CellPoolService.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;

/// A spring needs several of its smoothing times to settle, and a follow should take no longer than a tween.
constexpr float kSmoothingShare = 0.12f;

struct Property {
  Vec3 CellPose::* wanted;
  Vec3 (Node::*get)() const;
  void (Node::*set)(Vec3);
};
constexpr std::array<Property, 3> kProperties{{{&CellPose::position, &Node::WorldPosition, &Node::SetWorldPosition},
                                               {&CellPose::angles, &Node::Rotation, &Node::SetRotation},
                                               {&CellPose::scale, &Node::Scale, &Node::SetScale}}};

bool Differ(Vec3 first, Vec3 second) {
  constexpr float kSmallestSquaredDifference = 1e-10f;
  // Squared lengths are compared, so 1e-10 stands for a distance of 0.00001.
  return glm::dot(first - second, first - second) >= kSmallestSquaredDifference;
}

}  // namespace

void iCollectionViewCell::Describe(engine::Schema<iCollectionViewCell>& schema) {
  schema.Handler("OnClick", &iCollectionViewCell::OnClick);
}

void iCollectionViewCell::OnCellDestroy() {
  Data = nullptr;
  IsActive = false;
  // Listeners go as well, or a click on the reused cell would still reach its former user.
  OnClickEvent.Clear();
  FlowIndexOffset = 0;
  Index = 0;
  // Without a pool the cell stays under its parent, merely switched off.
  if (const auto pool = CellPoolService::Instance()) GetNode().SetParent(pool->GetNode());
  GetNode().SetActive(false);
}

void iCollectionViewCell::OnCellReuse() {
  IsActive = true;
  GetNode().SetActive(true);
}

void iCollectionViewCell::SetActive(bool active, const engine::Ref<Node>& owner) {
  if (!active) return OnCellDestroy();
  if (owner) GetNode().SetParent(owner);
  OnCellReuse();
}

engine::Ref<iCollectionViewCell> iCollectionViewCell::CreateCell() const {
  return engine::Instantiate(GetNode())->Get<iCollectionViewCell>();
}

void iCollectionViewCell::JumpTo(const CellPose& pose) {
  for (size_t index = 0; index < kProperties.size(); ++index) {
    const auto& [wanted, get, set] = kProperties[index];
    _motions[index].tween.Stop();
    // A later Follow then starts from rest.
    _motions[index].velocity = Vec3(0);
    if (Differ((GetNode().*get)(), pose.*wanted)) (GetNode().*set)(pose.*wanted);
  }
}

void iCollectionViewCell::Follow(const CellPose& pose, float seconds) {
  for (size_t index = 0; index < kProperties.size(); ++index) {
    const auto& [wanted, get, set] = kProperties[index];
    Motion& motion = _motions[index];
    motion.tween.Stop();
    const Vec3 current = (GetNode().*get)();
    // Damp's velocity is kept in the Motion from one call to the next; for 0.5 seconds the
    // smoothing time is 0.06.
    if (!Differ(current, pose.*wanted)) continue;
    (GetNode().*
     set)(engine::Damp(current, pose.*wanted, motion.velocity, seconds * kSmoothingShare, engine::DeltaTime()));
  }
}

void iCollectionViewCell::TweenTo(const CellPose& pose, float seconds) {
  for (size_t index = 0; index < kProperties.size(); ++index) {
    const Property& property = kProperties[index];
    Motion& motion = _motions[index];
    const Vec3 from = (GetNode().*property.get)();
    const Vec3 to = pose.*property.wanted;
    // An idle view asks again on every frame; a tween that started over each time would never end.
    if (!Differ(motion.tween.IsRunning() ? motion.tweenTarget : from, to)) continue;

    motion.tween.Stop();
    // Captures copies, since the tween goes on calling this after the loop and its locals are
    // gone.
    const auto apply = [this, property, from, to](float share) {
      (GetNode().*property.set)(glm::mix(from, to, share));
    };
    // The target is remembered for the comparison above, and the velocity, left out here, goes
    // back to zero.
    motion = {engine::Tween(GetNode(), engine::Seconds(seconds), engine::Ease::OutExpo, apply), to};
  }
}

}  // namespace game
