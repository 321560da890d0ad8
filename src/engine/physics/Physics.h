#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// A body that falls, swings and turns, held by the hinges on it. A kinematic one is moved by whatever moves its node
/// (a drag, an animator) and is pushed by nothing: the end that a chain hangs from.
class RigidBody2D : public Component {
 public:
  static void Describe(Schema<RigidBody2D>& schema);

  /// World units a second, and degrees a second anticlockwise; a kinematic body's are those of its node.
  Vec2 Velocity() const { return _velocity; }
  float AngularVelocity() const;

  bool isKinematic = false;
  float mass = 1;
  /// About its pivot. The default suits a link of about a third of a unit.
  float inertia = 0.02f;
  float gravityScale = 1;
  /// The share of its speed, and of its spin, that it loses each second.
  float linearDamping = 0;
  float angularDamping = 0.05f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;

  float InverseMass() const { return isKinematic || mass <= 0 ? 0 : 1 / mass; }
  float InverseInertia() const { return isKinematic || inertia <= 0 ? 0 : 1 / inertia; }

  /// Where the step found it, and where it now is: in the world, with its turn since the step began in radians.
  Vec2 _position{0};
  Vec2 _previous{0};
  Vec2 _stepStart{0};
  Vec2 _stepEnd{0};
  float _turn = 0;
  float _previousTurn = 0;
  Vec2 _velocity{0};
  float _spin = 0;
  /// Where it last put its node; a node put elsewhere since was moved by someone else.
  std::optional<Vec2> _placed;
};

/// Pins a point of its node's body to a point of another body, or of the world, leaving both free to turn about it.
class HingeJoint2D : public Component {
 public:
  static void Describe(Schema<HingeJoint2D>& schema);

  /// Makes it hold `body` where the two now meet, at the anchor.
  void Connect(Ref<RigidBody2D> body);

  /// None means the world.
  Ref<RigidBody2D> connectedBody;
  /// In its node's space.
  Vec2 anchor{0};
  /// In the connected body's node space, or the world's. Taken from where the anchor stands when the joint starts,
  /// unless told otherwise.
  Vec2 connectedAnchor{0};
  bool autoConfigureConnectedAnchor = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;

  void ConfigureConnectedAnchor();

  bool _isConfigured = false;
  /// Set when it starts; a connected body destroyed since lets go rather than pin it to a point of the world.
  bool _holdsToWorld = true;
};

/// Moves the bodies at each fixed step: gravity, then the hinges, in small steps so that a chain keeps its length.
class Physics : public System {
 public:
  static constexpr int kSubsteps = 8;

  void OnPhase(Phase phase) override;
  void Step(float seconds);

  Vec2 gravity{0, -9.81f};

 private:
  friend class RigidBody2D;
  friend class HingeJoint2D;

  static void Begin(RigidBody2D& body, float seconds);
  void Move(RigidBody2D& body, float seconds, float share) const;
  static void Hold(HingeJoint2D& joint);
  static void End(RigidBody2D& body);

  std::vector<RigidBody2D*> _bodies;
  std::vector<HingeJoint2D*> _joints;
};

}  // namespace engine
