/*
 * Turns a material's settings into the brush that drawables paint with, and registers those
 * settings with the schema.
 */
#include "engine/render/Material.h"

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"

namespace engine {

void Material::Describe(Schema<Material>& schema) {
  schema.Field("color", &Material::color);
  schema.Field("texture", &Material::texture);
  schema.Field("secondTexture", &Material::secondTexture);
  schema.Field("offset", &Material::offset);
  schema.Field("tiling", &Material::tiling);
  schema.Field("blend", &Material::blend);
}

Brush Material::MakeBrush(const std::shared_ptr<Sprite>& picture, Color tint) const {
  // The material's own texture wins over `picture`, and both may be null. A second texture alone
  // decides the shading, so setting or clearing it at run time takes effect with the next brush.
  return {.shading = secondTexture ? Shading::TwoPictures : Shading::Picture,
          .texture = texture ? texture : picture,
          .secondTexture = secondTexture,
          .blend = blend,
          .color = color * tint};
}

}  // namespace engine
