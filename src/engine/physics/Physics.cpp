/*
 * Simulates bodies joined by hinges, by correcting positions and deriving velocities from them.
 * Bodies and joints enter themselves in the lists of Physics when enabled and leave when disabled.
 * A step reads the nodes in Begin, runs the substeps of Move, Hold and velocity update on the
 * bodies' own fields, and writes the nodes back in End. Nodes therefore stand still during the
 * substeps, and Hold relies on that when it measures arms.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

/// A node that stands further than this from where its body put it was moved by someone else.
constexpr float kMovedAway = 1e-4f;
constexpr float kTooClose = 1e-6f;

// Positive when the second vector lies anticlockwise of the first.
float Cross(Vec2 first, Vec2 second) { return first.x * second.y - first.y * second.x; }

Vec2 Turned(Vec2 vector, float radians) {
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

Vec2 PivotOf(const Node& node) { return Vec2(node.WorldPosition()); }

/// From the body's pivot to a point given in its node's space, as the node now stands.
Vec2 ArmOf(const Node& node, Vec2 local) { return node.ToWorld() * local - PivotOf(node); }

// Stops at zero, so that strong damping halts a body instead of reversing it: 100 a second over
// 0.02 seconds would otherwise give -1.
float Fade(float perSecond, float seconds) { return std::max(0.f, 1 - perSecond * seconds); }

}  // namespace

REGISTER_COMPONENT(RigidBody2D);
REGISTER_COMPONENT(HingeJoint2D);

void RigidBody2D::Describe(Schema<RigidBody2D>& schema) {
  schema.Field("isKinematic", &RigidBody2D::isKinematic);
  schema.Field("mass", &RigidBody2D::mass);
  schema.Field("inertia", &RigidBody2D::inertia);
  schema.Field("gravityScale", &RigidBody2D::gravityScale);
  schema.Field("linearDamping", &RigidBody2D::linearDamping);
  schema.Field("angularDamping", &RigidBody2D::angularDamping);
}

float RigidBody2D::AngularVelocity() const { return glm::degrees(_spin); }

// Clears what an earlier spell left, so a body enabled again starts at rest from wherever its node
// is.
void RigidBody2D::OnEnable() {
  _placed.reset();
  _velocity = Vec2(0);
  _spin = 0;
  Get<Physics>()._bodies.push_back(this);
}

void RigidBody2D::OnDisable() {
  if (auto* physics = Find<Physics>()) std::erase(physics->_bodies, this);
}

void HingeJoint2D::Describe(Schema<HingeJoint2D>& schema) {
  schema.Field("connectedBody", &HingeJoint2D::connectedBody);
  schema.Field("anchor", &HingeJoint2D::anchor);
  schema.Field("connectedAnchor", &HingeJoint2D::connectedAnchor);
  schema.Field("autoConfigureConnectedAnchor", &HingeJoint2D::autoConfigureConnectedAnchor);
}

void HingeJoint2D::Connect(Ref<RigidBody2D> body) {
  connectedBody = std::move(body);
  autoConfigureConnectedAnchor = true;
  // The next step then measures the meeting point afresh.
  _isConfigured = false;
}

void HingeJoint2D::OnEnable() { Get<Physics>()._joints.push_back(this); }

void HingeJoint2D::OnDisable() {
  if (auto* physics = Find<Physics>()) std::erase(physics->_joints, this);
}

void HingeJoint2D::ConfigureConnectedAnchor() {
  if (std::exchange(_isConfigured, true)) return;
  // Remembered because a null `connectedBody` later on may also mean that the body was destroyed.
  _holdsToWorld = !connectedBody;
  if (!autoConfigureConnectedAnchor) return;
  const Vec2 meeting = GetNode().ToWorld() * anchor;
  if (!connectedBody) {
    connectedAnchor = meeting;
    return;
  }
  // A transform without an inverse, such as one scaled to zero, leaves the anchor at the body's
  // own origin.
  const std::optional<Affine> fromWorld = connectedBody->GetNode().ToWorld().Inverse();
  connectedAnchor = fromWorld ? *fromWorld * meeting : Vec2(0);
}

void Physics::OnPhase(Phase phase) {
  if (phase == Phase::FixedStep) Step(static_cast<float>(FrameClock::kFixedStep));
}

void Physics::Step(float seconds) {
  if (_bodies.empty() || seconds <= 0) return;
  for (RigidBody2D* body : _bodies) Begin(*body, seconds);
  // Has to follow no particular body but precede the first substep, while the nodes still show
  // where the anchors meet.
  for (HingeJoint2D* joint : _joints) joint->ConfigureConnectedAnchor();
  const float substep = seconds / kSubsteps;
  for (int index = 1; index <= kSubsteps; ++index) {
    const float share = static_cast<float>(index) / kSubsteps;
    for (RigidBody2D* body : _bodies) Move(*body, substep, share);
    for (HingeJoint2D* joint : _joints) Hold(*joint);
    for (RigidBody2D* body : _bodies) {
      if (body->isKinematic) continue;
      // Taken from the distance really covered, so the hinges' corrections count: 0.01 units in a
      // substep of 0.0025 seconds make 4 units a second. Otherwise a hanging body would gather
      // speed from gravity without moving.
      body->_velocity = (body->_position - body->_previous) / substep;
      body->_spin = (body->_turn - body->_previousTurn) / substep;
    }
  }
  for (RigidBody2D* body : _bodies) End(*body);
}

void Physics::Begin(RigidBody2D& body, float seconds) {
  const Vec2 now = PivotOf(body.GetNode());
  body._turn = 0;
  if (body.isKinematic) {
    // Its node has already moved, so the way from the last place is spread over the substeps and
    // does not jerk the chain. In its first step it has no last place and stands still.
    body._stepStart = body._placed.value_or(now);
    body._stepEnd = now;
    body._position = body._stepStart;
    body._velocity = (now - body._stepStart) / seconds;
    return;
  }
  // Put somewhere else since the last step, it starts again from there, at rest.
  if (body._placed && glm::distance(*body._placed, now) <= kMovedAway) return;
  if (body._placed) {
    body._velocity = Vec2(0);
    body._spin = 0;
  }
  body._position = now;
}

void Physics::Move(RigidBody2D& body, float seconds, float share) const {
  if (body.isKinematic) {
    body._position = Lerp(body._stepStart, body._stepEnd, share);
    return;
  }
  body._previous = body._position;
  body._previousTurn = body._turn;
  // The velocity changes before the position, so this substep already moves with the new speed.
  body._velocity = (body._velocity + gravity * body.gravityScale * seconds) * Fade(body.linearDamping, seconds);
  body._spin *= Fade(body.angularDamping, seconds);
  body._position += body._velocity * seconds;
  body._turn += body._spin * seconds;
}

// The two points are moved onto each other, each body as far as its mass and its arm let it.
void Physics::Hold(HingeJoint2D& joint) {
  const Ref<RigidBody2D> own = joint.GetNode().Get<RigidBody2D>();
  if (!own || !own->IsRunning()) return;
  const Ref<RigidBody2D>& other = joint.connectedBody;
  const bool hasOther = other && other->IsRunning();
  if (!hasOther && !joint._holdsToWorld) return;

  // The node gives the arm as it was when the step began; `_turn` adds the rotation since.
  const Vec2 ownArm = Turned(ArmOf(joint.GetNode(), joint.anchor), own->_turn);
  const Vec2 otherArm = hasOther ? Turned(ArmOf(other->GetNode(), joint.connectedAnchor), other->_turn) : Vec2(0);
  const Vec2 target = hasOther ? other->_position + otherArm : joint.connectedAnchor;
  const Vec2 apart = own->_position + ownArm - target;
  const float distance = glm::length(apart);
  if (distance < kTooClose) return;
  const Vec2 normal = apart / distance;

  // How far the anchor gives way along the normal for a unit of push. With mass 1, inertia 0.02
  // and an arm of 0.1 across the normal it is 1 + 50 * 0.01 = 1.5. A gap of 0.03 then needs a push
  // of 0.02: the pivot moves 0.02 and the turn of 0.1 radians brings the other 0.01.
  const float ownWeight = own->InverseMass() + own->InverseInertia() * Cross(ownArm, normal) * Cross(ownArm, normal);
  const float otherWeight =
      hasOther ? other->InverseMass() + other->InverseInertia() * Cross(otherArm, normal) * Cross(otherArm, normal) : 0;
  // Neither side can move, for instance two kinematic bodies; the division below would have no
  // meaning.
  if (ownWeight + otherWeight <= 0) return;
  const Vec2 push = normal * (-distance / (ownWeight + otherWeight));
  own->_position += push * own->InverseMass();
  own->_turn += own->InverseInertia() * Cross(ownArm, push);
  if (!hasOther) return;
  other->_position -= push * other->InverseMass();
  other->_turn -= other->InverseInertia() * Cross(otherArm, push);
}

void Physics::End(RigidBody2D& body) {
  Node& node = body.GetNode();
  if (body.isKinematic) {
    body._placed = body._stepEnd;
    return;
  }
  node.SetWorldPosition({body._position, node.WorldPosition().z});
  Vec3 rotation = node.Rotation();
  rotation.z += glm::degrees(body._turn);
  node.SetRotation(rotation);
  // Read back rather than copied from `_position`, so that rounding in the node's transform does
  // not look like a move by someone else.
  body._placed = PivotOf(node);
}

}  // namespace engine
