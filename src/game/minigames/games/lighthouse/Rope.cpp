/*
 * Offers two kinds of rope. One is a row of points that StepRope moves by its own arithmetic: Rope
 * feeds it both ends at each fixed step and copies the points into a line at each frame. The other
 * is a chain of scene nodes, built by Rope2DCreator and drawn by RopeLine, which matches links to
 * line points by index. The links must exist before RopeLine starts, as it sizes its line from
 * them.
 */
#include "game/minigames/games/lighthouse/Rope.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"

namespace game {
namespace {
constexpr engine::Vec2 kGravity{0, -1.5f};
// Mending one pair of points disturbs its neighbours, so all pairs are gone over many times; fewer
// rounds would leave the rope stretchier.
constexpr int kConstraintRounds = 50;
constexpr float kShortest = 0.00001f;

engine::Vec2 Towards(engine::Vec2 from, engine::Vec2 to) {
  const engine::Vec2 way = to - from;
  const float length = glm::length(way);
  // Two points in the same place have no direction between them, and dividing by a zero length
  // would give NaN.
  return length < kShortest ? engine::Vec2(0) : way / length;
}
}  // namespace

REGISTER_COMPONENT(Rope);
REGISTER_COMPONENT(Rope2DCreator);
REGISTER_COMPONENT(RopeLine);

void StepRope(std::vector<RopeSegment>& segments, engine::Vec2 start, engine::Vec2 end, float segmentLength,
              float seconds) {
  if (segments.empty()) return;
  for (size_t index = 1; index < segments.size(); ++index) {
    RopeSegment& segment = segments[index];
    // Verlet integration: no speed is stored, and the shift made since the last step serves as
    // one. Whatever the rounds below do to `posNow` therefore also changes the motion of the next
    // step.
    const engine::Vec2 velocity = segment.posNow - segment.posOld;
    segment.posOld = segment.posNow;
    segment.posNow += velocity + kGravity * seconds;
  }
  for (int round = 0; round < kConstraintRounds; ++round) {
    // The ends are pinned anew in each round, because mending the last pair moves the last point
    // off its place.
    segments.front().posNow = start;
    segments.back().posNow = end;
    for (size_t index = 0; index + 1 < segments.size(); ++index) {
      RopeSegment& first = segments[index];
      RopeSegment& second = segments[index + 1];
      const float distance = glm::length(first.posNow - second.posNow);
      const float error = std::abs(distance - segmentLength);
      engine::Vec2 direction(0);
      if (distance > segmentLength) direction = Towards(second.posNow, first.posNow);
      if (distance < segmentLength) direction = Towards(first.posNow, second.posNow);
      // The first point is pinned, so the second takes the whole correction. Any other pair shares
      // it: with a length of 0.15 and points 0.25 apart the error is 0.1, and each moves 0.05
      // towards the other.
      if (index == 0) {
        second.posNow += error * direction;
      } else {
        first.posNow -= 0.5f * error * direction;
        second.posNow += 0.5f * error * direction;
      }
    }
  }
}

void Rope::Describe(engine::Schema<Rope>& schema) {
  schema.Field("startPos", &Rope::startPos).Required();
  schema.Field("endPos", &Rope::endPos).Required();
  schema.Field("ropeSegLen", &Rope::ropeSegLen);
  schema.Field("segmentLength", &Rope::segmentLength);
  schema.Field("lineWidth", &Rope::lineWidth);
}

void Rope::OnStart() {
  lineRenderer = GetNode().Get<engine::LineRenderer>();
  engine::Vec2 point(startPos->WorldPosition());
  ropeSegments.clear();
  // Here `segmentLength` is the number of points and `ropeSegLen` the distance between them. The
  // defaults lay 100 points straight down, the last 14.85 below the start, and the first fixed
  // step then pulls that one to the other end.
  for (int index = 0; index < segmentLength; ++index, point.y -= ropeSegLen) ropeSegments.emplace_back(point);
}

void Rope::OnFixedStep() {
  StepRope(ropeSegments, engine::Vec2(startPos->WorldPosition()), engine::Vec2(endPos->WorldPosition()), ropeSegLen,
           static_cast<float>(engine::DeltaTime()));
}

void Rope::OnFrame() {
  if (!lineRenderer) return;
  lineRenderer->startWidth = lineRenderer->endWidth = lineWidth;
  lineRenderer->worldSpace = true;
  lineRenderer->points.clear();
  for (const RopeSegment& segment : ropeSegments) lineRenderer->points.push_back(segment.posNow);
}

void Rope2DCreator::Describe(engine::Schema<Rope2DCreator>& schema) {
  schema.Field("segmentsCount", &Rope2DCreator::segmentsCount);
  schema.Field("pointA", &Rope2DCreator::pointA).Required();
  schema.Field("pointB", &Rope2DCreator::pointB).Required();
  schema.Field("hingeTemplate", &Rope2DCreator::hingeTemplate);
  schema.Field("segments", &Rope2DCreator::segments);
}

// Without links of its own, it makes them: a template may keep them ready made.
void Rope2DCreator::OnCreate() {
  if (segments.empty() && hingeTemplate) GenerateRope();
}

engine::Vec2 Rope2DCreator::GetSegmentsPosition(int segmentIndex) const {
  // With two segments, links 0 and 1 get the shares 0 and 0.5; `pointB` itself would be index 2.
  const float share = glm::clamp(static_cast<float>(segmentIndex) / static_cast<float>(segmentsCount), 0.f, 1.f);
  return engine::Lerp(engine::Vec2(pointA->WorldPosition()), engine::Vec2(pointB->WorldPosition()), share);
}

// Each link hangs from the one before it; the first from the body at `pointA` when there is one, so that the chain
// follows that end wherever it is moved, and otherwise from the place where it was made.
void Rope2DCreator::GenerateRope() {
  segments.clear();
  engine::Ref<engine::RigidBody2D> holder = pointA->Get<engine::RigidBody2D>();
  for (int index = 0; index < segmentsCount; ++index) {
    const engine::Ref<engine::Node> link = engine::Instantiate(hingeTemplate, &GetNode());
    link->SetWorldPosition({GetSegmentsPosition(index), 0});
    link->SetRotation(engine::Vec3(0));
    // A link without a hinge is left unpinned, and one without a body leaves the next link nothing
    // to hang from.
    if (const auto hinge = link->Get<engine::HingeJoint2D>(); hinge && holder) hinge->Connect(holder);
    holder = link->Get<engine::RigidBody2D>();
    segments.push_back(link);
  }
}

void RopeLine::Describe(engine::Schema<RopeLine>& /*schema*/) {}

void RopeLine::OnStart() {
  rope = GetNode().Get<Rope2DCreator>();
  line = GetNode().Get<engine::LineRenderer>();
  if (!rope || !line) return;
  line->SetEnabled(true);
  line->worldSpace = true;
  // The number of points is set once, from the links present now, and OnLateFrame then writes one
  // point for each link.
  line->SetPointCount(static_cast<int>(rope->segments.size()));
}

void RopeLine::OnLateFrame() {
  if (!rope || !line) return;
  for (int index = 0; index < std::ssize(rope->segments); ++index) {
    line->SetPoint(index, engine::Vec2(rope->segments[index]->WorldPosition()));
  }
}

}  // namespace game
