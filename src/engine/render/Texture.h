#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/Asset.h"
#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

template <class T>
class Schema;

/// Pixels that can be drawn. They go to the GPU when first drawn, and then leave main memory.
class Texture : public Asset {
 public:
  /// A texture that keeps its pixels (multiplied by alpha) so that they can be changed.
  static std::shared_ptr<Texture> Editable(Bitmap pixels);

  /// In authored pixels, however many are stored.
  Vec2 Size() const { return _size; }
  /// The part that is stored, in UV; the rest is transparent.
  Rect Content() const { return _content; }
  /// The stored pixels of the whole picture, counting those that were trimmed away.
  Vec2 StoredSize() const { return Vec2(_storedSize) / _content.Size(); }

  const Bitmap& Pixels() const { return _pixels; }
  Bitmap& EditPixels();
  /// Changes whenever the pixels do.
  uint32_t Revision() const { return _revision; }
  bool IsEditable() const { return _editable; }
  virtual bool IsDrawnInto() const { return false; }
  void OnUploaded();

 protected:
  /// Takes pixels with straight alpha and keeps only the part that shows something.
  void StoreTrimmed(Bitmap pixels);
  /// The same for a picture file's bytes, which it trims as it decodes them. Returns the whole picture's size.
  glm::ivec2 StoreDecoded(std::string_view bytes);

  Vec2 _size{1, 1};
  uint32_t _revision = 0;

 private:
  void StoreVisible(Bitmap::Visible visible);

  Bitmap _pixels;
  glm::ivec2 _storedSize{1, 1};
  Rect _content{{0, 0}, {1, 1}};
  bool _editable = false;
};

/// What a camera draws into in place of the screen.
class TargetTexture : public Texture {
 public:
  static void Describe(Schema<TargetTexture>& schema);

  TargetTexture() = default;
  explicit TargetTexture(Vec2 size) { Resize(size); }

  void Resize(Vec2 size) { _size = glm::max(size, 1.f); }
  bool IsDrawnInto() const override { return true; }
};

}  // namespace engine
