/*
 * Draws a polyline as one stretched rectangle per segment, then covers the inner corners with
 * discs. Points and widths are first brought into the node's own space, because the painter is
 * handed local coordinates.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
  schema.Extends<Drawable>();
  schema.Field("points", &LineRenderer::points);
  schema.Field("worldSpace", &LineRenderer::worldSpace);
  schema.Field("startWidth", &LineRenderer::startWidth);
  schema.Field("endWidth", &LineRenderer::endWidth);
  schema.Field("endColor", &LineRenderer::endColor);
}

void LineRenderer::Draw(const Painter& painter) const {
  if (points.size() < 2) return;
  const Affine toWorld = GetNode().ToWorld();
  const std::optional<Affine> toLocal = worldSpace ? toWorld.Inverse() : Affine{};
  // Without an inverse, world points have no place in the node's space, so nothing is drawn.
  if (!toLocal) return;
  // The widths are in world units, so the node's scale is taken out of them.
  const float unitsPerWorld = worldSpace ? glm::length(toLocal->xAxis) : 1 / glm::length(toWorld.xAxis);

  const auto last = static_cast<float>(points.size() - 1);
  // At least two points remain here, so `last` is never zero.
  const auto share = [&](size_t index) { return static_cast<float>(index) / last; };
  const auto widthAt = [&](size_t index) { return Lerp(startWidth, endWidth, share(index)) * unitsPerWorld; };
  const auto colorAt = [&](size_t index) { return endColor ? Lerp(color, *endColor, share(index)) : color; };

  for (size_t index = 0; index + 1 < points.size(); ++index) {
    const Vec2 from = *toLocal * points[index];
    const Vec2 along = *toLocal * points[index + 1] - from;
    // Coinciding points give no direction, and normalizing a zero vector would yield NaN.
    if (glm::length(along) <= 0) continue;
    const Vec2 across = glm::normalize(Vec2(-along.y, along.x)) * widthAt(index);
    Brush brush = material.MakeBrush(nullptr, colorAt(index));
    // The unit rectangle's x spans the width and its y runs from this point to the next. Width and
    // colour are those of the segment's first point: widths 0.2 to 0 over three points give
    // segments of 0.2 and 0.1.
    painter.Within({across, along, from}).Fill(brush, {{-0.5f, 0}, {0.5f, 1}});
  }
  for (size_t index = 1; index + 1 < points.size(); ++index) {
    const float width = widthAt(index);
    Brush joint = material.MakeBrush(nullptr, colorAt(index));
    joint.shading = Shading::Shape;
    // A square box whose radius is half its side is a circle.
    joint.box = Centered(Vec2(width));
    joint.radius = width / 2;
    painter.Fill(joint, Rect{*toLocal * points[index] - width / 2, *toLocal * points[index] + width / 2});
  }
}

}  // namespace engine
