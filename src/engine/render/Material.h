#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/render/Blend.h"

namespace engine {

class Sprite;
struct Brush;
template <class T>
class Schema;

/// How a surface looks. It is a plain value: each drawable has its own copy.
struct Material {
  static void Describe(Schema<Material>& schema);

  /// The part of the picture that a surface shows; outside 0..1 the picture repeats.
  Rect Uv() const { return {offset, offset + tiling}; }
  /// `picture` is the drawable's own, used when the material has none.
  Brush MakeBrush(const std::shared_ptr<Sprite>& picture, Color tint) const;

  Color color;
  std::shared_ptr<Sprite> texture;
  /// Multiplies the first. It neither scrolls nor tiles, so it can fade a scrolling picture's edges.
  std::shared_ptr<Sprite> secondTexture;
  Vec2 offset{0};
  Vec2 tiling{1};
  Blend blend = Blend::Normal;
};

}  // namespace engine
