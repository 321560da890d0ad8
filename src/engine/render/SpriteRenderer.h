#pragma once

#include "engine/render/Drawable.h"

namespace engine {

/// Shows a picture in the world, with its pivot on the node.
class SpriteRenderer : public Drawable {
 public:
  static void Describe(Schema<SpriteRenderer>& schema);

  /// The picture's rectangle in the node's own space; empty without a picture.
  Rect Bounds() const;
  void Draw(const Painter& painter) const override;

  std::shared_ptr<Sprite> sprite;
  /// When not zero, the picture is stretched (or nine-sliced) to this size in world units.
  Vec2 size{0};
  bool flipX = false;
  bool flipY = false;
  /// How far the picture's edge goes on past its left, bottom, right and top, in the node's units, softer and dimmer
  /// the further out (`Painter::FillBeyond`): for a backdrop that a view of another shape sees beyond. A picture that
  /// is nine-sliced, whose material shows only a part of it or fades it with a second texture, has none.
  Vec4 beyond{0};
};

}  // namespace engine
