#include "engine/render/Texture.h"

#include <utility>

#include "engine/scene/Schema.h"

namespace engine {
namespace {

constexpr int kAlpha = 3;
/// Transparent pixels kept around the content, so that its edge is filtered as before.
constexpr int kMargin = 8;

void MultiplyByAlpha(Bitmap& pixels) {
  uint8_t* const end = pixels.bytes.data() + pixels.bytes.size();
  for (uint8_t* pixel = pixels.bytes.data(); pixel != end; pixel += Bitmap::kRgba) {
    const int alpha = pixel[kAlpha];
    if (alpha == 255) continue;
    for (int channel = 0; channel < kAlpha; ++channel) {
      pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
  }
}

}  // namespace

std::shared_ptr<Texture> Texture::Editable(Bitmap pixels) {
  auto texture = std::make_shared<Texture>();
  texture->_size = pixels.size;
  texture->_storedSize = pixels.size;
  texture->_pixels = std::move(pixels);
  texture->_editable = true;
  return texture;
}

Bitmap& Texture::EditPixels() {
  ++_revision;
  return _pixels;
}

void Texture::OnUploaded() {
  if (!_editable) _pixels = {};
}

void Texture::StoreTrimmed(Bitmap pixels) {
  const Bitmap::Box box = pixels.VisibleBox(kMargin);
  const glm::ivec2 whole = pixels.size;
  StoreVisible({box.size == whole ? std::move(pixels) : pixels.Crop(box.corner, box.size), box, whole});
}

glm::ivec2 Texture::StoreDecoded(std::string_view bytes) {
  Bitmap::Visible visible = Bitmap::DecodeVisible(bytes, kMargin);
  const glm::ivec2 whole = visible.wholeSize;
  StoreVisible(std::move(visible));
  return whole;
}

void Texture::StoreVisible(Bitmap::Visible visible) {
  const Vec2 whole = visible.wholeSize;
  const Vec2 from = visible.box.corner;
  const Vec2 to = from + Vec2(visible.box.size);
  _content = {Vec2(from.x, whole.y - to.y) / whole, Vec2(to.x, whole.y - from.y) / whole};
  _pixels = std::move(visible.pixels);
  _storedSize = _pixels.size;
  MultiplyByAlpha(_pixels);
}

REGISTER_TABLE(TargetTexture);

void TargetTexture::Describe(Schema<TargetTexture>& schema) { schema.Field("size", &TargetTexture::_size); }

}  // namespace engine
