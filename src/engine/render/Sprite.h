#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A picture asset: a texture and how to place it.
class Sprite : public Texture {
 public:
  /// Takes straight alpha, as `Bitmap::Decode` gives it. `resolution` is stored pixels per
  /// authored pixel.
  explicit Sprite(Bitmap pixels, float resolution = 1);
  /// Decodes a PNG, JPEG or WebP file's bytes; throws when they are no picture.
  Sprite(std::string_view encoded, float resolution);

  /// Where it lies around its pivot, in world units.
  Rect Bounds() const;

  /// Left, bottom, right and top edges that do not stretch, in authored pixels.
  Vec4 border{0};
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
};

}  // namespace engine
