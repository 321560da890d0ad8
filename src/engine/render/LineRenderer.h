#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

/// Draws a line through points, with round joints: a rope, a chain, a trail.
class LineRenderer : public Drawable {
 public:
  static void Describe(Schema<LineRenderer>& schema);

  void SetPoints(std::vector<Vec2> points) { this->points = std::move(points); }
  void SetPoint(int index, Vec2 point) { points.at(index) = point; }
  void SetPointCount(int count) { points.resize(count); }
  int PointCount() const { return static_cast<int>(points.size()); }
  void Draw(const Painter& painter) const override;

  /// In world units, whether or not the points are.
  std::vector<Vec2> points;
  /// When false, the points lie in the node's own space and move with it.
  bool worldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  std::optional<Color> endColor;
};

}  // namespace engine
