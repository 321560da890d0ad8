/*
 * Draws a sprite around its node's origin. `Bounds` gives the rectangle, and `Draw` fills it
 * whole, with an optional continued edge, or in nine slices when the sprite has a border.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
  schema.Extends<Drawable>();
  schema.Field("sprite", &SpriteRenderer::sprite);
  schema.Field("size", &SpriteRenderer::size);
  schema.Field("flipX", &SpriteRenderer::flipX);
  schema.Field("flipY", &SpriteRenderer::flipY);
  schema.Field("beyond", &SpriteRenderer::beyond);
}

Rect SpriteRenderer::Bounds() const {
  if (!sprite) return {};
  // Only a size of zero on both axes means the sprite's own; (2, 0) gives a rectangle without
  // height.
  return size == Vec2(0) ? sprite->Bounds() : Rect{-sprite->pivot * size, (1.f - sprite->pivot) * size};
}

void SpriteRenderer::Draw(const Painter& painter) const {
  if (!sprite) return;
  // The flip mirrors about the pivot, and `Bounds` does not include it: with the pivot at the left
  // edge, a picture from 0 to 4 is drawn from -4 to 0.
  const Painter flipped = painter.Within({.xAxis = {flipX ? -1 : 1, 0}, .yAxis = {0, flipY ? -1 : 1}});
  const Brush brush = material.MakeBrush(sprite, color);
  if (sprite->border == Vec4(0)) {
    flipped.Fill(brush, Bounds(), material.Uv());
    if (beyond == Vec4(0) || material.Uv() != kWholePicture || material.secondTexture) return;
    // Given as the node sees it: a flip turns the picture's sides about.
    const Vec4 reach(flipX ? beyond.z : beyond.x, flipY ? beyond.w : beyond.y, flipX ? beyond.x : beyond.z,
                     flipY ? beyond.y : beyond.w);
    return flipped.FillBeyond(brush, Bounds(), kWholePicture, reach);
  }
  // The factor turns the border's authored pixels into world units: 20 at 100 pixels per unit
  // become 0.2.
  flipped.FillSliced(brush, Bounds(), sprite->border, 1 / sprite->pixelsPerUnit, Bounds());
}

}  // namespace engine
