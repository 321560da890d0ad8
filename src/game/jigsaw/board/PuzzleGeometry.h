#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
template <class T>
class Schema;
}

/// The shapes of a jigsaw cut: curved edges made of cubic Bezier segments, and the four edges of each cell.
/// Geometry has x to the right and y up; a positive angle turns anticlockwise. In a cell's own frame the cell is the
/// unit square around the origin.
namespace game {

enum class BezierPointMode { Broken = 0, Continuous = 1 };

/// A point of a curve with the control points of the segments that end and start at it, relative to it.
struct BezierPoint {
  static void Describe(engine::Schema<BezierPoint>& schema);

  engine::Vec2 position{0};
  engine::Vec2 leftControlPoint{0};
  engine::Vec2 rightControlPoint{0};
  BezierPointMode mode = BezierPointMode::Broken;

  /// A continuous point keeps its two control points opposite.
  void SetLeftControlPoint(engine::Vec2 point);
  void SetRightControlPoint(engine::Vec2 point);
  /// About the origin, in degrees.
  void Rotate(float degrees);
  void FlipControlPoints() { std::swap(leftControlPoint, rightControlPoint); }
  bool operator==(const BezierPoint&) const = default;
};

/// A chain of cubic Bezier segments; segment i runs from point i to point i + 1.
struct Edge {
  /// The chords that measure one segment.
  static constexpr int kPointsPerBezierLine = 35;

  static void Describe(engine::Schema<Edge>& schema);

  static engine::Vec2 GetBezierPoint(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, float t);

  /// Empty until the edge is set.
  std::vector<BezierPoint> points;
  /// One length for each segment.
  std::vector<float> segmentsLength;

  bool IsSet() const { return !points.empty(); }
  float TotalLength() const;
  /// Measures each segment again; an edge of fewer than two points keeps its lengths.
  void UpdateLength();
  bool operator==(const Edge&) const = default;
};

/// One cell of the board: where it is and its edges, top, right, bottom and left, each running clockwise.
struct Polygon {
  static constexpr int kEdgeCount = 4;

  /// Column from the left, row from the bottom.
  glm::ivec2 location{0};
  std::array<Edge, kEdgeCount> edges;
};

/// Operations on edges, which change the edge they are given.
namespace PuzzleTools {

/// A straight edge from (0, 0) to (1, 0).
Edge FlatEdge();
void Move(Edge& edge, engine::Vec2 offset);
void Rotate(Edge& edge, float degrees);
/// The same curve, running the other way.
void ReverseOrder(Edge& edge);

}  // namespace PuzzleTools
}  // namespace game
