#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

class Camera;

/// An area in the world that queries and the pointer can find, and that can report overlaps. Nothing bounces off it.
class Collider : public Component {
 public:
  static void Describe(Schema<Collider>& schema);

  bool IsTrigger() const { return _isTrigger; }
  /// Where its outline is centred, in the node's space.
  Vec2 Center() const { return _center; }
  void SetCenter(Vec2 center) { _center = center; }
  bool Contains(Vec2 worldPoint) const;
  bool Overlaps(const Collider& other) const;

 protected:
  /// Its corners in order, about its centre.
  virtual std::vector<Vec2> Outline() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Vec2> WorldOutline() const;

  Vec2 _center{0};
  bool _isTrigger = false;
};

class BoxArea : public Collider {
 public:
  static void Describe(Schema<BoxArea>& schema);
  Vec2 GetSize() const { return _size; }
  void SetSize(Vec2 size) { _size = size; }

 private:
  std::vector<Vec2> Outline() const override;
  Vec2 _size{1};
};

class CircleArea : public Collider {
 public:
  static void Describe(Schema<CircleArea>& schema);

 private:
  std::vector<Vec2> Outline() const override;
  float _radius = 0.5f;
};

/// It need not be convex.
class PolygonArea : public Collider {
 public:
  static void Describe(Schema<PolygonArea>& schema);

 private:
  std::vector<Vec2> Outline() const override { return _points; }
  std::vector<Vec2> _points;
};

/// For a component beside a collider. Both sides hear of an overlap, at each fixed step, if either is a trigger.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void OnOverlapBegin(Collider& /*other*/) {}
  virtual void OnOverlap(Collider& /*other*/) {}
  /// Also when the other was switched off, but not when it was destroyed.
  virtual void OnOverlapEnd(Collider& /*other*/) {}
};

/// The running colliders: `Get<Colliders>()`.
class Colliders : public System {
 public:
  /// Those that contain a point, nearest to the cameras first.
  std::vector<Ref<Collider>> AllAt(Vec2 worldPoint, LayerMask layers = LayerMask::All()) const;
  /// The first that a ray from `camera` through a screen point meets. No camera means the main one.
  Ref<Collider> UnderScreenPoint(Vec2 screenPoint, LayerMask layers = LayerMask::All(), Ref<Camera> camera = {}) const;

  void OnPhase(Phase phase) override;

 private:
  friend class Collider;
  using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

  std::vector<Pair> FindOverlaps() const;

  std::vector<Collider*> _running;
  std::vector<Pair> _overlaps;
};

}  // namespace engine
