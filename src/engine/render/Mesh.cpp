/*
 * Draws either a plain rectangle, when there are no points, or a list of indexed triangles. Both
 * take their brush from the material, and both apply its tiling and offset to the first texture's
 * coordinates.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_COMPONENT(Mesh);

void Mesh::Point::Describe(Schema<Point>& schema) {
  schema.Field("position", &Point::position);
  schema.Field("uv", &Point::uv);
  schema.Field("secondUv", &Point::secondUv);
}

void Mesh::Describe(Schema<Mesh>& schema) {
  schema.Extends<Drawable>();
  schema.Field("size", &Mesh::size);
  schema.Field("beyond", &Mesh::beyond);
  schema.Field("points", &Mesh::points);
  schema.Field("triangles", &Mesh::triangles);
}

void Mesh::Draw(const Painter& painter) const {
  const Brush brush = material.MakeBrush(nullptr, color);
  if (points.empty()) {
    const Rect area = Centered(size);
    const Vec4 reach = glm::max(beyond, Vec4(0));
    // A second texture, which fades the pattern's edges, would stretch over the grown rectangle.
    if (reach == Vec4(0) || material.secondTexture) return painter.Fill(brush, area, material.Uv());
    // The texture coordinates grow along with the rectangle, so the pattern keeps its scale. With
    // size 2 by 2 and x reach 1 on the left, x starts at -2 instead of -1, and u at -0.5 instead
    // of 0.
    const Rect grown{area.min - Vec2(reach.x, reach.y), area.max + Vec2(reach.z, reach.w)};
    const Rect uv = material.Uv();
    return painter.Fill(brush, grown, {MapPoint(grown.min, area, uv), MapPoint(grown.max, area, uv)});
  }
  // Checked before the corners are built, so a bad index throws with nothing drawn.
  if (std::ranges::any_of(triangles, [&](int index) { return index < 0 || index >= std::ssize(points); })) {
    throw std::out_of_range("a triangle names a point that the mesh does not have");
  }
  std::vector<Painter::Corner> corners;
  corners.reserve(points.size());
  for (const Point& point : points) {
    corners.push_back({point.position, point.uv * material.tiling + material.offset, point.secondUv});
  }
  // Indices left over after the last whole triangle are dropped: of seven, six are used.
  painter.FillTriangles(brush, corners, std::span(triangles).first(triangles.size() / 3 * 3));
}

}  // namespace engine
