#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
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

void MultiplyByAlpha(uint8_t* pixels, size_t count) {
  uint8_t* const end = pixels + count * Bitmap::kRgba;
  for (uint8_t* pixel = pixels; pixel != end; pixel += Bitmap::kRgba) {
    const int alpha = pixel[kAlpha];
    if (alpha == 255) continue;
    for (int channel = 0; channel < kAlpha; ++channel) {
      pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
  }
}

/// How many of a picture file's pixels, across and down, make one stored pixel: see `Texture::ShowAt`.
std::atomic<int> gShrink{1};
std::atomic<std::uint64_t> gTexturesGone{0};
constexpr int kMostShrink = 4;

/// Stores a picture file's rows as they are decoded: multiplied by alpha, each `shrink` x `shrink` block of them
/// averaged into one pixel, and in the end only the blocks that show something and a margin. So only the stored
/// pixels of the whole picture are ever held, and a row of the file's.
///
/// Blocks lie on a grid from the picture's top left corner; those over its right or bottom edge repeat the edge.
/// Pixels that show nothing are transparent black once multiplied by alpha, and are skipped.
class StoringReader final : public Bitmap::RowReader {
 public:
  explicit StoringReader(int shrink) : _shrink(shrink) {}

  void Begin(glm::ivec2 size, bool isOpaque) override {
    _whole = size;
    _isOpaque = isOpaque;
    _visible = Bitmap::VisibleRows(size.x);
    _stored = Bitmap((size + _shrink - 1) / _shrink);
    if (_shrink > 1) _sums.assign(static_cast<size_t>(_stored.size.x) * Bitmap::kRgba, 0);
  }

  void Row(uint8_t* pixels) override {
    const auto [left, right] = _visible.Add(pixels);
    const int y = _y++;
    if (_shrink == 1) {
      if (!_isOpaque) MultiplyByAlpha(pixels, _whole.x);
      std::memcpy(_stored.At(0, y), pixels, static_cast<size_t>(_whole.x) * Bitmap::kRgba);
      return;
    }
    if (!_isOpaque) MultiplyByAlpha(pixels + static_cast<ptrdiff_t>(left) * Bitmap::kRgba, right - left);
    const bool isLast = _y == _whole.y;
    // The last row also stands for those that its block has below the picture.
    Add(pixels, left, right, isLast ? _shrink - y % _shrink : 1);
    if (_y % _shrink == 0 || isLast) StoreBlocks(y / _shrink);
  }

  Bitmap::Visible Finish(int margin) {
    const Bitmap::Box box = _isOpaque ? Bitmap::Box{{0, 0}, _whole} : _visible.Box(margin);
    const glm::ivec2 from = box.corner / _shrink;
    const glm::ivec2 size = (box.corner + box.size + _shrink - 1) / _shrink - from;
    Bitmap kept = size == _stored.size ? std::move(_stored) : _stored.Crop(from, size);
    return {std::move(kept), {from * _shrink, size * _shrink}, _whole};
  }

 private:
  /// Adds the pixels from `left` to `right` to their blocks' sums, `times` over.
  void Add(const uint8_t* pixels, int left, int right, int times) {
    if (left == right) return;
    for (int x = left; x < right;) {
      // A block's row is summed first and multiplied once: the largest pictures are decoded at startup.
      int* sum = &_sums[static_cast<size_t>(x / _shrink) * Bitmap::kRgba];
      const int blockEnd = std::min(right, (x / _shrink + 1) * _shrink);
      std::array<int, Bitmap::kRgba> row{};
      for (const uint8_t* pixel = pixels + static_cast<ptrdiff_t>(x) * Bitmap::kRgba; x < blockEnd;
           ++x, pixel += Bitmap::kRgba) {
        for (int channel = 0; channel < Bitmap::kRgba; ++channel) row[channel] += pixel[channel];
      }
      for (int channel = 0; channel < Bitmap::kRgba; ++channel) sum[channel] += times * row[channel];
    }
    const int beyond = _stored.size.x * _shrink - _whole.x;
    if (right < _whole.x || beyond == 0) return;
    int* sum = &_sums[static_cast<size_t>((right - 1) / _shrink) * Bitmap::kRgba];
    const uint8_t* pixel = pixels + static_cast<ptrdiff_t>(right - 1) * Bitmap::kRgba;
    for (int channel = 0; channel < Bitmap::kRgba; ++channel) sum[channel] += beyond * times * pixel[channel];
  }

  void StoreBlocks(int row) {
    const int area = _shrink * _shrink;
    uint8_t* out = _stored.At(0, row);
    for (int& sum : _sums) {
      *out++ = static_cast<uint8_t>((sum + area / 2) / area);
      sum = 0;
    }
  }

  int _shrink;
  glm::ivec2 _whole{0, 0};
  bool _isOpaque = false;
  Bitmap::VisibleRows _visible{0};
  Bitmap _stored;
  std::vector<int> _sums;
  int _y = 0;
};

/// A picture file's pixels as a texture stores them: see `StoringReader`.
Bitmap::Visible Decoded(std::string_view bytes, int shrink) {
  StoringReader reader(shrink);
  Bitmap::DecodeRows(bytes, reader);
  return reader.Finish(kMargin);
}

/// While a picture decodes, its file's bytes and all its stored pixels are in memory, so those that come back from
/// rest together take turns, as many at once as there are worker threads.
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

Texture::~Texture() { gTexturesGone.fetch_add(1, std::memory_order_relaxed); }

std::uint64_t Texture::Gone() { return gTexturesGone.load(std::memory_order_relaxed); }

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

int Texture::Shrink() { return gShrink; }

void Texture::StoreTrimmed(Bitmap pixels) {
  const Bitmap::Box box = pixels.VisibleBox(kMargin);
  const glm::ivec2 whole = pixels.size;
  Bitmap visible = box.size == whole ? std::move(pixels) : pixels.Crop(box.corner, box.size);
  MultiplyByAlpha(visible.bytes.data(), visible.bytes.size() / Bitmap::kRgba);
  StoreVisible({std::move(visible), box, whole});
}

glm::ivec2 Texture::StoreDecoded(std::string_view bytes) {
  _shrink = gShrink;
  Bitmap::Visible visible = Decoded(bytes, _shrink);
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
  if (texture->_shrink > gShrink) texture->Rest();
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
  if (!_reread) return;
  // A decode that finished after the frames that asked for it had moved on would hold its pixels for good.
  if (_isResting && _waking.valid() && _waking.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    _waking = {};
  }
  _pixels = {};
  _isResting = true;
}

bool Texture::Wake(bool wait) {
  if (!_isResting || !_reread) return true;
  if (!_waking.valid()) {
    _shrink = gShrink;
    _waking = std::async(std::launch::async, [reread = _reread, shrink = _shrink] {
      const DecodeTurn turn;
      return Decoded(reread(), shrink);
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
