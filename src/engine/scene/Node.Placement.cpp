/*
 * Works out where nodes lie and how large they are, from local position, rotation, scale and an
 * optional rectangle anchored to the parent. World values are cached in `_placement`: `Moved`
 * marks a node and its descendants stale, and `UpdatePlacement` recomputes on demand, ancestors
 * first. Setters that affect the layout call `Count` before `Change`, while the old value can
 * still be compared with the new one.
 */
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/TreeChanges.h"

namespace engine {
namespace {

/// `value / divisor`, or `fallback` where the divisor has flattened an axis.
float DivideOr(float value, float divisor, float fallback) { return divisor == 0 ? fallback : value / divisor; }

/// The layout reads where a node lies and how large it is, but not how it is turned or scaled.
template <class Value>
void Count(const Value& member, const Value& value) {
  if (member != value) TreeChanges::Note();
}

}  // namespace

// `_position` is stored relative to the anchor point; for a node without a rectangle that point is
// zero and both positions agree.
Vec3 Node::LocalPosition() const { return _position + Vec3(AnchorPoint(), 0); }

void Node::SetLocalPosition(Vec3 position) {
  position -= Vec3(AnchorPoint(), 0);
  Count(_position, position);
  Change(_position, position);
}

void Node::SetRotation(Vec3 degrees) { Change(_rotation, degrees); }

void Node::SetScale(Vec3 scale) { Change(_scale, scale); }

Vec3 Node::WorldPosition() const {
  UpdatePlacement();
  return {_placement.toWorld.origin, _placement.depth};
}

void Node::SetWorldPosition(Vec3 position) {
  if (!_parent) return SetLocalPosition(position);
  // `ToWorld` has to come first, as it updates the parent's placement that the next line reads
  // directly.
  const std::optional<Affine> fromWorld = _parent->ToWorld().Inverse();
  const Placement& outer = _parent->_placement;
  // Where the parent's transform has no inverse, x and y stay as they are. For depth, a target of
  // 7 under a parent at depth 1 with z scale 2 gives a local z of 3.
  SetLocalPosition({fromWorld ? *fromWorld * Vec2(position) : Vec2(LocalPosition()),
                    DivideOr(position.z - outer.depth, outer.scale.z, _position.z)});
}

Vec3 Node::WorldScale() const {
  UpdatePlacement();
  return _placement.scale;
}

const Affine& Node::ToWorld() const {
  UpdatePlacement();
  return _placement.toWorld;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  Count(_hasRect, true);
  Count(_anchorMin, min);
  Count(_anchorMax, max);
  Change(_hasRect, true);
  Change(_anchorMin, min);
  Change(_anchorMax, max);
}

void Node::SetPivot(Vec2 pivot) {
  Count(_hasRect, true);
  Count(_pivot, pivot);
  Change(_hasRect, true);
  Change(_pivot, pivot);
}

void Node::SetOffset(Vec2 offset) {
  Count(_hasRect, true);
  Count(Offset(), offset);
  Change(_hasRect, true);
  Change(_position, Vec3(offset, _position.z));
}

void Node::SetExtraSize(Vec2 size) {
  Count(_hasRect, true);
  Count(_extraSize, size);
  Change(_hasRect, true);
  Change(_extraSize, size);
}

Vec2 Node::Size() const {
  UpdatePlacement();
  return _placement.size;
}

// Only the part not covered by the anchors is stored: width 180 in a parent 200 wide, anchored
// from 0 to 1, gives an extra width of -20.
void Node::SetSize(Vec2 size) { SetExtraSize(size - AnchorSpan()); }

// Each edge is measured from its own anchor. Offset 0, extra width -20 and pivot 0.5 give 10 and
// -10, an inset of 10 on both sides.
Rect Node::Edges() const { return {Offset() - _extraSize * _pivot, Offset() + _extraSize * (1.f - _pivot)}; }

// The inverse of `Edges`: 10 and -10 with pivot 0.5 give size -20 and offset 10 - 10 = 0.
void Node::SetEdges(Rect edges) {
  SetExtraSize(edges.Size());
  SetOffset(edges.min + edges.Size() * _pivot);
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return {-size * _pivot, size * (1.f - _pivot)};
}

Vec2 Node::AnchorPoint() const {
  if (!_hasRect || !_parent) return Vec2(0);
  // Measured from the parent's pivot, which is its local origin. In a parent 200 wide with pivot
  // 0.5, both anchors at 1 give 200 * (1 - 0.5) = 100, its right edge.
  return _parent->Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot);
}

Vec2 Node::AnchorSpan() const { return _parent ? _parent->Size() * (_anchorMax - _anchorMin) : Vec2(0); }

// A stale node has only stale descendants, so the walk can stop at one.
void Node::Moved() {
  // Noted before the early return, so a move counts even when the placement is already stale.
  TreeChanges::NoteMove();
  if (_placementStale) return;
  _placementStale = true;
  for (const auto& child : _children) child->Moved();
}

void Node::UpdatePlacement() const {
  if (!_placementStale) return;
  // The size, anchor point and transform below all build on the parent's values, so those must be
  // current.
  if (_parent) _parent->UpdatePlacement();
  const Placement outer = _parent ? _parent->_placement : Placement{};
  _placement.size = _extraSize + AnchorSpan();
  _placement.toWorld = outer.toWorld * Affine::From(LocalPosition(), _rotation, _scale);
  _placement.scale = outer.scale * _scale;
  _placement.rotation = outer.rotation + _rotation;
  _placement.depth = outer.depth + _position.z * outer.scale.z;
  _placementStale = false;
}

// Finds the local values that produce a given world placement under the present parent, which must
// exist. A world scale of 3 under a parent's scale of 2 becomes 1.5; an axis the parent has
// flattened keeps its local scale.
void Node::PlaceAt(const Placement& placement) {
  _parent->UpdatePlacement();
  const Placement outer = _parent->_placement;
  Vec3 scale = _scale;
  for (int axis = 0; axis < 3; ++axis) scale[axis] = DivideOr(placement.scale[axis], outer.scale[axis], scale[axis]);
  SetScale(scale);
  SetRotation(placement.rotation - outer.rotation);
  if (_hasRect) SetSize(placement.size);
  SetWorldPosition({placement.toWorld.origin, placement.depth});
}

}  // namespace engine
