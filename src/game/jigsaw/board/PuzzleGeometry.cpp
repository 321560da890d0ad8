/*
 * Measures, moves, turns and reverses the Bezier edges that outline puzzle cells. Control points
 * are offsets from their own point, so a move changes positions only, while turning and reversing
 * must treat the control points too. Segment lengths are cached: a move or a turn leaves them
 * valid and a reversal reorders them, but after a change of the curve's shape UpdateLength has to
 * run before TotalLength is read.
 */
#include "game/jigsaw/board/PuzzleGeometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace game {
namespace {

engine::Vec2 Rotated(engine::Vec2 point, float degrees) {
  const float radians = glm::radians(degrees);
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

/// Quarter turns come out exact, so that shared edges of neighbouring cells meet without a hair between them.
engine::Vec2 RotatedExactly(engine::Vec2 point, float degrees) {
  // For -90 degrees, turns is -1 and the remainder -1; adding 4 makes it 3, so (1, 0) goes to (0,
  // -1).
  const float turns = degrees / 90.f;
  if (turns != std::round(turns)) return Rotated(point, degrees);
  switch (((static_cast<int>(turns) % 4) + 4) % 4) {
    case 1:
      return {-point.y, point.x};
    case 2:
      return -point;
    case 3:
      return {point.y, -point.x};
    default:
      return point;
  }
}

}  // namespace

void BezierPoint::SetLeftControlPoint(engine::Vec2 point) {
  leftControlPoint = point;
  if (mode == BezierPointMode::Continuous) rightControlPoint = -point;
}

void BezierPoint::SetRightControlPoint(engine::Vec2 point) {
  rightControlPoint = point;
  if (mode == BezierPointMode::Continuous) leftControlPoint = -point;
}

void BezierPoint::Rotate(float degrees) {
  position = RotatedExactly(position, degrees);
  leftControlPoint = RotatedExactly(leftControlPoint, degrees);
  rightControlPoint = RotatedExactly(rightControlPoint, degrees);
}

engine::Vec2 Edge::GetBezierPoint(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, float t) {
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

float Edge::TotalLength() const { return std::accumulate(segmentsLength.begin(), segmentsLength.end(), 0.f); }

void Edge::UpdateLength() {
  // Also keeps size() - 1 below from wrapping around on an empty edge.
  if (points.size() < 2) return;
  segmentsLength.assign(points.size() - 1, 0.f);
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const BezierPoint& start = points[i];
    const BezierPoint& end = points[i + 1];
    engine::Vec2 previous = start.position;
    for (int j = 1; j <= kPointsPerBezierLine; ++j) {
      const float t = static_cast<float>(j) / kPointsPerBezierLine;
      const engine::Vec2 point = GetBezierPoint(start.position, start.position + start.rightControlPoint,
                                                end.position + end.leftControlPoint, end.position, t);
      // Chords cut the bends short, so a curved segment measures slightly less than its true
      // length.
      segmentsLength[i] += glm::distance(previous, point);
      previous = point;
    }
  }
}

namespace PuzzleTools {

Edge FlatEdge() {
  // Zero control points make the segment straight, and its length is given here, so no
  // UpdateLength is needed.
  return {.points = {BezierPoint{.position = {0, 0}}, BezierPoint{.position = {1, 0}}}, .segmentsLength = {1}};
}

void Move(Edge& edge, engine::Vec2 offset) {
  for (BezierPoint& point : edge.points) point.position += offset;
}

void Rotate(Edge& edge, float degrees) {
  for (BezierPoint& point : edge.points) point.Rotate(degrees);
}

void ReverseOrder(Edge& edge) {
  std::ranges::reverse(edge.points);
  // The control point that led out of a point now leads into it; without the swap the reversed
  // curve would bend differently.
  for (BezierPoint& point : edge.points) point.FlipControlPoints();
  std::ranges::reverse(edge.segmentsLength);
}

}  // namespace PuzzleTools
}  // namespace game
