#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

/// Triangles drawn with a material; without any, a rectangle of `size` around the node.
class Mesh : public Drawable {
 public:
  struct Point {
    static void Describe(Schema<Point>& schema);

    Vec2 position{0};
    Vec2 uv{0};
    /// For the material's second texture.
    Vec2 secondUv{0};
  };

  static void Describe(Schema<Mesh>& schema);

  void Draw(const Painter& painter) const override;

  Vec2 size{1};
  /// Without points: how far the rectangle reaches on past its left, bottom, right and top, the material's pattern
  /// going on, for a pattern that a view of another shape sees beyond. A mesh whose pattern a second texture fades
  /// has none.
  Vec4 beyond{0};
  std::vector<Point> points;
  /// Three indexes into `points` for each triangle.
  std::vector<int> triangles;
};

}  // namespace engine
