#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <semaphore>
#include <utility>

#include "engine/base/Log.h"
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

/// How many of a picture file's pixels, across and down, make one stored pixel: see `Texture::ShowAt`.
std::atomic<int> gShrink{1};
constexpr int kMostShrink = 4;

/// For each stored pixel along one side, where the pixels that it averages lie in the visible part: -1 for those
/// outside it, which are transparent. Those beyond the picture's edge repeat the edge.
std::vector<int> SourcesAlong(int visibleFrom, int visibleSize, int storedFrom, int storedSize, int whole, int shrink) {
  std::vector<int> sources;
  sources.reserve(static_cast<size_t>(storedSize) * shrink);
  for (int i = 0; i < storedSize * shrink; ++i) {
    const int at = std::clamp(storedFrom + i, 0, whole - 1) - visibleFrom;
    sources.push_back(at >= 0 && at < visibleSize ? at : -1);
  }
  return sources;
}

/// Averages each `shrink` x `shrink` block of pixels multiplied by alpha, widening the box to whole blocks.
Bitmap::Visible Shrunk(Bitmap::Visible visible, int shrink) {
  if (shrink == 1 || visible.pixels.channels != Bitmap::kRgba) return visible;
  const Bitmap::Box box = visible.box;
  const glm::ivec2 from = box.corner / shrink * shrink;
  const glm::ivec2 size = (box.corner + box.size - from + shrink - 1) / shrink;
  const std::vector<int> columns = SourcesAlong(box.corner.x, box.size.x, from.x, size.x, visible.wholeSize.x, shrink);
  const std::vector<int> rows = SourcesAlong(box.corner.y, box.size.y, from.y, size.y, visible.wholeSize.y, shrink);
  const int blockArea = shrink * shrink;
  Bitmap stored(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      std::array<int, Bitmap::kRgba> sum{};
      for (int dy = 0; dy < shrink; ++dy) {
        const int row = rows[y * shrink + dy];
        if (row < 0) continue;
        for (int dx = 0; dx < shrink; ++dx) {
          const int column = columns[x * shrink + dx];
          if (column < 0) continue;
          const uint8_t* pixel = visible.pixels.At(column, row);
          for (int channel = 0; channel < Bitmap::kRgba; ++channel) sum[channel] += pixel[channel];
        }
      }
      uint8_t* out = stored.At(x, y);
      for (int channel = 0; channel < Bitmap::kRgba; ++channel)
        out[channel] = (sum[channel] + blockArea / 2) / blockArea;
    }
  }
  return {std::move(stored), {from, size * shrink}, visible.wholeSize};
}

/// Ready to store: multiplied by alpha, and shrunk to the detail that the window shows.
Bitmap::Visible Prepared(Bitmap::Visible visible, int shrink) {
  MultiplyByAlpha(visible.pixels);
  return Shrunk(std::move(visible), shrink);
}

/// While a picture decodes, its whole file's pixels are in memory, so those that come back from rest together take
/// turns, as many at once as there are worker threads.
class DecodeTurn {
 public:
  DecodeTurn() { Turns().acquire(); }
  ~DecodeTurn() { Turns().release(); }
  DecodeTurn(const DecodeTurn&) = delete;
  DecodeTurn& operator=(const DecodeTurn&) = delete;

 private:
  static constexpr int kAtOnce = 3;
  static std::counting_semaphore<kAtOnce>& Turns() {
    static std::counting_semaphore<kAtOnce> turns(kAtOnce);
    return turns;
  }
};

/// Those that may rest, in the order they were let; only the main thread touches it.
std::vector<std::weak_ptr<Texture>>& Restful() {
  static std::vector<std::weak_ptr<Texture>> textures;
  return textures;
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

bool Texture::ShowAt(float pixelsPerUnit) {
  int shrink = 1;
  while (shrink < kMostShrink && pixelsPerUnit * static_cast<float>(2 * shrink) <= 1.001f) shrink *= 2;
  return gShrink.exchange(shrink) > shrink;
}

void Texture::StoreTrimmed(Bitmap pixels) {
  const Bitmap::Box box = pixels.VisibleBox(kMargin);
  const glm::ivec2 whole = pixels.size;
  Bitmap visible = box.size == whole ? std::move(pixels) : pixels.Crop(box.corner, box.size);
  StoreVisible(Prepared({std::move(visible), box, whole}, 1));
}

glm::ivec2 Texture::StoreDecoded(std::string_view bytes) {
  Bitmap::Visible visible = Prepared(Bitmap::DecodeVisible(bytes, kMargin), gShrink);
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
}

void Texture::LetRest(const std::shared_ptr<Texture>& texture, Reread reread) {
  if (texture->_editable || texture->IsDrawnInto() || texture->_reread) return;
  texture->_reread = std::move(reread);
  std::erase_if(Restful(), [](const auto& one) { return one.expired(); });
  Restful().push_back(texture);
}

std::vector<std::shared_ptr<Texture>> Texture::ThoseThatMayRest() {
  std::vector<std::shared_ptr<Texture>> textures;
  for (const auto& texture : Restful()) {
    if (auto alive = texture.lock()) textures.push_back(std::move(alive));
  }
  return textures;
}

size_t Texture::StoredBytes() const { return static_cast<size_t>(_storedSize.x) * _storedSize.y * Bitmap::kRgba; }

void Texture::Rest() {
  if (!_reread || _isResting) return;
  _pixels = {};
  _isResting = true;
}

bool Texture::Wake(bool wait) {
  if (!_isResting || !_reread) return true;
  if (!_waking.valid()) {
    _waking = std::async(std::launch::async, [reread = _reread] {
      const DecodeTurn turn;
      return Prepared(Bitmap::DecodeVisible(reread(), kMargin), gShrink);
    });
  }
  if (!wait && _waking.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  try {
    StoreVisible(_waking.get());  // Perhaps at another detail than before.
    _isResting = false;
    ++_revision;
  } catch (const std::exception& error) {
    LogError("The picture {} cannot be shown again: {}", Name(), error.what());
    _reread = nullptr;  // Stays resting and drawn as nothing, rather than failing again at each frame.
  }
  return true;
}

REGISTER_TABLE(TargetTexture);

void TargetTexture::Describe(Schema<TargetTexture>& schema) { schema.Field("size", &TargetTexture::_size); }

}  // namespace engine
