/*
 * Tests areas for points and overlaps by turning each into a polygon in world space. Enabled
 * colliders list themselves in `Colliders`, whose queries walk that list. At each fixed step it
 * compares the overlapping pairs with those of the step before, and tells the listeners on both
 * nodes what began, lasts or ended.
 */
#include "engine/input/Collider.h"

#include <algorithm>
#include <numbers>
#include <utility>

#include "engine/input/PointerRouter.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

constexpr int kCircleCorners = 32;

using Polygon = std::vector<Vec2>;

// Counts the edges that a ray to the right of the point crosses; an odd number means inside. For a
// square from -0.5 to 0.5 and the point (0, 0), only the right edge counts. An empty polygon
// encloses nothing.
bool Encloses(const Polygon& polygon, Vec2 point) {
  bool isInside = false;
  for (size_t index = 0; index < polygon.size(); ++index) {
    const Vec2 from = polygon[index];
    const Vec2 to = polygon[(index + 1) % polygon.size()];
    // Skips edges that do not span the point's height, level ones included, so the division below
    // is never by zero. Treating the two ends unequally counts a corner shared by two edges
    // correctly.
    if ((from.y > point.y) == (to.y > point.y)) continue;
    if (point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) isInside = !isInside;
  }
  return isInside;
}

// The sign of the cross product: from (0, 0) to (1, 0), the point (0, 1) is on the left. A point
// on the line is not.
bool IsLeftOf(Vec2 from, Vec2 to, Vec2 point) {
  return (to.x - from.x) * (point.y - from.y) > (to.y - from.y) * (point.x - from.x);
}

bool EdgesCross(const Polygon& first, const Polygon& second) {
  for (size_t i = 0; i < first.size(); ++i) {
    const Vec2 a = first[i];
    const Vec2 b = first[(i + 1) % first.size()];
    for (size_t j = 0; j < second.size(); ++j) {
      const Vec2 c = second[j];
      const Vec2 d = second[(j + 1) % second.size()];
      // Two edges cross when each has its ends on different sides of the other's line.
      if (IsLeftOf(a, b, c) != IsLeftOf(a, b, d) && IsLeftOf(c, d, a) != IsLeftOf(c, d, b)) return true;
    }
  }
  return false;
}

void NotifyBoth(const std::pair<Ref<Collider>, Ref<Collider>>& pair, void (TriggerListener::*notice)(Collider&)) {
  const auto& [first, second] = pair;
  if (first && second) Notify(first->GetNode(), notice, *second);
  // Asked again, since a listener called above may have destroyed either collider.
  if (first && second) Notify(second->GetNode(), notice, *first);
}

}  // namespace

REGISTER_COMPONENT(BoxArea);
REGISTER_COMPONENT(CircleArea);
REGISTER_COMPONENT(PolygonArea);

void Collider::Describe(Schema<Collider>& schema) {
  schema.Field("center", &Collider::_center);
  schema.Field("trigger", &Collider::_isTrigger);
}

bool Collider::Contains(Vec2 worldPoint) const { return Encloses(WorldOutline(), worldPoint); }

bool Collider::Overlaps(const Collider& other) const {
  const Polygon mine = WorldOutline();
  const Polygon theirs = other.WorldOutline();
  // `front` below needs at least one corner, and a polygon without points has none.
  if (mine.empty() || theirs.empty()) return false;
  // When one area lies wholly within the other, no edges cross. One corner of each is then enough,
  // as all its corners lie on the same side of the other outline.
  return Encloses(mine, theirs.front()) || Encloses(theirs, mine.front()) || EdgesCross(mine, theirs);
}

void Collider::OnEnable() { Get<Colliders>()._running.push_back(this); }

void Collider::OnDisable() {
  // `Find` rather than `Get`, which would make a new `Colliders` or throw if the old one has gone.
  // `_overlaps` keeps the pair, so the next fixed step reports its end.
  if (auto* colliders = Find<Colliders>()) std::erase(colliders->_running, this);
}

std::vector<Vec2> Collider::WorldOutline() const {
  Polygon outline = Outline();
  // The centre is added before the transform, so the offset follows the node's own transform.
  for (Vec2& corner : outline) corner = GetNode().ToWorld() * (_center + corner);
  return outline;
}

void BoxArea::Describe(Schema<BoxArea>& schema) {
  schema.Extends<Collider>();
  schema.Field("size", &BoxArea::_size);
}

std::vector<Vec2> BoxArea::Outline() const {
  const Vec2 half = _size * 0.5f;
  return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

void CircleArea::Describe(Schema<CircleArea>& schema) {
  schema.Extends<Collider>();
  schema.Field("radius", &CircleArea::_radius);
}

// The corners lie on the circle, 11.25 degrees apart, so the area is slightly smaller than a true
// circle: at radius 1, the middle of an edge is about 0.995 from the centre.
std::vector<Vec2> CircleArea::Outline() const {
  Polygon outline;
  for (int corner = 0; corner < kCircleCorners; ++corner) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(corner) / kCircleCorners;
    outline.push_back(_radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return outline;
}

void PolygonArea::Describe(Schema<PolygonArea>& schema) {
  schema.Extends<Collider>();
  schema.Field("points", &PolygonArea::_points);
}

std::vector<Ref<Collider>> Colliders::AllAt(Vec2 worldPoint, LayerMask layers) const {
  std::vector<Ref<Collider>> found;
  for (Collider* collider : _running) {
    if (layers.Contains(collider->GetNode().GetLayer()) && collider->Contains(worldPoint)) found.emplace_back(collider);
  }
  // Lowest z first; colliders at equal z come in no fixed order.
  std::ranges::sort(found, {}, [](const Ref<Collider>& each) { return each->GetNode().WorldPosition().z; });
  return found;
}

Ref<Collider> Colliders::UnderScreenPoint(Vec2 screenPoint, LayerMask layers, Ref<Camera> camera) const {
  if (_running.empty()) return {};
  if (!camera) camera = Camera::Main();
  if (!camera) return {};
  const auto found = AllAt(camera->ScreenToWorld(screenPoint), layers);
  return found.empty() ? Ref<Collider>() : found.front();
}

void Colliders::OnPhase(Phase phase) {
  if (phase != Phase::FixedStep) return;

  // The new overlaps are found before the old ones are moved out. Ends are reported before
  // beginnings, and a new pair gets `OnOverlapBegin` and `OnOverlap` in the same step.
  const std::vector<Pair> before = std::exchange(_overlaps, FindOverlaps());
  for (const Pair& pair : before) {
    if (std::ranges::count(_overlaps, pair) == 0) NotifyBoth(pair, &TriggerListener::OnOverlapEnd);
  }
  for (const Pair& pair : _overlaps) {
    if (std::ranges::count(before, pair) == 0) NotifyBoth(pair, &TriggerListener::OnOverlapBegin);
    NotifyBoth(pair, &TriggerListener::OnOverlap);
  }
}

// Tests each pair once, in the order of `_running`. Two colliders that stay enabled keep their
// order, so `OnPhase` can recognise the pair by equality.
std::vector<Colliders::Pair> Colliders::FindOverlaps() const {
  std::vector<Pair> overlaps;
  for (auto first = _running.begin(); first != _running.end(); ++first) {
    for (auto second = std::next(first); second != _running.end(); ++second) {
      const bool isReported = (*first)->IsTrigger() || (*second)->IsTrigger();
      if (isReported && (*first)->Overlaps(**second)) overlaps.emplace_back(*first, *second);
    }
  }
  return overlaps;
}

}  // namespace engine
