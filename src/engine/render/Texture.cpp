#include "engine/render/Texture.h"

#include <utility>

#include "engine/scene/Schema.h"

namespace engine {
namespace {

constexpr int kAlpha = 3;
/// Transparent pixels kept around the content, so that its edge is filtered as before.
constexpr int kMargin = 8;

/// The corners of the box around all pixels that show; one pixel when none does.
std::pair<glm::ivec2, glm::ivec2> VisibleBounds(const Bitmap& pixels) {
  glm::ivec2 from = pixels.size;
  glm::ivec2 to(0);
  for (int y = 0; y < pixels.size.y; ++y) {
    const uint8_t* alpha = pixels.At(0, y) + kAlpha;
    int left = 0;
    int right = pixels.size.x;
    while (left < right && alpha[size_t{Bitmap::kRgba} * left] == 0) ++left;
    while (left < right && alpha[size_t{Bitmap::kRgba} * (right - 1)] == 0) --right;
    if (left == right) continue;
    from = glm::min(from, {left, y});
    to = glm::max(to, {right, y + 1});
  }
  if (to.x == 0) return {{0, 0}, {1, 1}};
  return {glm::max(from - kMargin, 0), glm::min(to + kMargin, pixels.size)};
}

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
  const auto [from, to] = VisibleBounds(pixels);
  const Vec2 whole = pixels.size;
  _content = {Vec2(from.x, pixels.size.y - to.y) / whole, Vec2(to.x, pixels.size.y - from.y) / whole};
  _pixels = to - from == pixels.size ? std::move(pixels) : pixels.Crop(from, to - from);
  _storedSize = _pixels.size;
  MultiplyByAlpha(_pixels);
}

REGISTER_TABLE(TargetTexture);

void TargetTexture::Describe(Schema<TargetTexture>& schema) { schema.Field("size", &TargetTexture::_size); }

}  // namespace engine
