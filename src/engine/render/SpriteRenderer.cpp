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
}

Rect SpriteRenderer::Bounds() const {
  if (!sprite) return {};
  return size == Vec2(0) ? sprite->Bounds() : Rect{-sprite->pivot * size, (1.f - sprite->pivot) * size};
}

void SpriteRenderer::Draw(const Painter& painter) const {
  if (!sprite) return;
  const Painter flipped = painter.Within({.xAxis = {flipX ? -1 : 1, 0}, .yAxis = {0, flipY ? -1 : 1}});
  const Brush brush = material.MakeBrush(sprite, color);
  if (sprite->border == Vec4(0)) return flipped.Fill(brush, Bounds(), material.Uv());
  flipped.FillSliced(brush, Bounds(), sprite->border, 1 / sprite->pixelsPerUnit, Bounds());
}

}  // namespace engine
