#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <exception>
#include <limits>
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
std::atomic<std::uint64_t> gRests{0};
constexpr int kMostShrink = 4;

/// Stores a picture file's rows as they are decoded: multiplied by alpha, each `shrink` x `shrink` block of them
/// averaged into one pixel, and in the end only the blocks that show something and a margin. So only the stored
/// pixels that show something are ever held, and a row of the file's: a figure's layer on a canvas many times its size
/// takes no more memory while it decodes than once it is stored.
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
    const glm::ivec2 stored = (size + _shrink - 1) / _shrink;
    // Room for every stored pixel, of which only those that show something are written: the memory of the rest is
    // never touched, and the box's pixels are laid out in the same memory in the end.
    _kept.reserve(static_cast<size_t>(stored.x) * stored.y * Bitmap::kRgba);
    _spans.assign(stored.y, {});
    if (_shrink > 1) _sums.assign(static_cast<size_t>(stored.x) * Bitmap::kRgba, 0);
  }

  void Row(uint8_t* pixels) override {
    const auto [left, right] = _visible.Add(pixels);
    const int y = _y++;
    if (_shrink == 1) {
      if (left == right) return;
      uint8_t* const from = pixels + static_cast<ptrdiff_t>(left) * Bitmap::kRgba;
      if (!_isOpaque) MultiplyByAlpha(from, right - left);
      std::memcpy(Append(y, left, right), from, static_cast<size_t>(right - left) * Bitmap::kRgba);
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
    Bitmap kept;
    kept.size = size;
    kept.bytes = LaidOut(from, size);
    return {std::move(kept), {from * _shrink, size * _shrink}, _whole};
  }

 private:
  /// The stored pixels of a row that show something, from `from` to `to`, and where they lie in `_kept`.
  struct Span {
    size_t offset = 0;
    int from = 0;
    int to = 0;
  };

  /// Room at the end of `_kept` for the pixels of a row from `from` to `to`.
  uint8_t* Append(int row, int from, int to) {
    const size_t offset = _kept.size();
    _spans[row] = {offset, from, to};
    _kept.resize(offset + static_cast<size_t>(to - from) * Bitmap::kRgba);  // Within what was reserved.
    return _kept.data() + offset;
  }

  /// Moves each row's pixels to their place in the box's pixels, in the same memory. The spans lie one after another,
  /// each at most a row of the box wide and none above the box, so none lies past its place or past the start of the
  /// next row's: moved from the last row up, no row's pixels are overwritten before they are moved.
  std::vector<uint8_t> LaidOut(glm::ivec2 from, glm::ivec2 size) {
    const size_t stride = static_cast<size_t>(size.x) * Bitmap::kRgba;
    _kept.resize(stride * size.y);
    for (int y = size.y - 1; y >= 0; --y) {
      uint8_t* const row = _kept.data() + stride * y;
      const Span& span = _spans[from.y + y];
      const size_t length = static_cast<size_t>(span.to - span.from) * Bitmap::kRgba;
      const size_t at = length > 0 ? static_cast<size_t>(span.from - from.x) * Bitmap::kRgba : 0;
      const uint8_t* const pixels = _kept.data() + span.offset;
      if (length > 0 && pixels != row + at) std::memmove(row + at, pixels, length);
      std::memset(row, 0, at);
      std::memset(row + at + length, 0, stride - at - length);
    }
    return std::move(_kept);
  }

  /// Adds the pixels from `left` to `right` to their blocks' sums, `times` over.
  void Add(const uint8_t* pixels, int left, int right, int times) {
    if (left == right) return;
    _blocksFrom = std::min(_blocksFrom, left / _shrink);
    _blocksTo = std::max(_blocksTo, (right + _shrink - 1) / _shrink);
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
    const int beyond = static_cast<int>(_sums.size() / Bitmap::kRgba) * _shrink - _whole.x;
    if (right < _whole.x || beyond == 0) return;
    int* sum = &_sums[static_cast<size_t>((right - 1) / _shrink) * Bitmap::kRgba];
    const uint8_t* pixel = pixels + static_cast<ptrdiff_t>(right - 1) * Bitmap::kRgba;
    for (int channel = 0; channel < Bitmap::kRgba; ++channel) sum[channel] += beyond * times * pixel[channel];
  }

  /// Stores the blocks that the rows since the last call added to, and clears their sums.
  void StoreBlocks(int row) {
    if (_blocksFrom >= _blocksTo) return;
    const int area = _shrink * _shrink;
    uint8_t* out = Append(row, _blocksFrom, _blocksTo);
    int* const end = _sums.data() + static_cast<ptrdiff_t>(_blocksTo) * Bitmap::kRgba;
    for (int* sum = _sums.data() + static_cast<ptrdiff_t>(_blocksFrom) * Bitmap::kRgba; sum != end; ++sum) {
      *out++ = static_cast<uint8_t>((*sum + area / 2) / area);
      *sum = 0;
    }
    _blocksFrom = std::numeric_limits<int>::max();
    _blocksTo = 0;
  }

  int _shrink;
  glm::ivec2 _whole{0, 0};
  bool _isOpaque = false;
  Bitmap::VisibleRows _visible{0};
  /// The stored pixels that show something, row after row; in the end, the box's.
  std::vector<uint8_t> _kept;
  /// One for each stored row.
  std::vector<Span> _spans;
  std::vector<int> _sums;
  /// The blocks that `_sums` has added to since they were last stored.
  int _blocksFrom = std::numeric_limits<int>::max();
  int _blocksTo = 0;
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

std::uint64_t Texture::Rests() { return gRests.load(std::memory_order_relaxed); }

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
  if (_isResting && _waking.valid()) {
    // One that waits for its turn would take it from those that a frame wants, and its pixels would go unseen.
    _isWanted->store(false);
    if (_waking.wait_for(std::chrono::seconds(0)) == std::future_status::ready) _waking = {};
  }
  _pixels = {};
  if (!std::exchange(_isResting, true)) gRests.fetch_add(1, std::memory_order_relaxed);
}

bool Texture::Wake(bool wait) {
  if (!_isResting || !_reread) return true;
  if (_waking.valid()) _isWanted->store(true);  // Unless it was given up already, it decodes after all.
  if (!_waking.valid()) StartDecode();
  if (!wait && _waking.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  try {
    std::optional<Bitmap::Visible> decoded = _waking.get();
    if (!decoded) {
      StartDecode();
      if (!wait) return false;
      decoded = _waking.get();
    }
    StoreVisible(std::move(*decoded));  // Perhaps at another detail than before.
    _isResting = false;
    ++_revision;
  } catch (const std::exception& error) {
    LogError("The picture {} cannot be shown again: {}", Name(), error.what());
    _reread = nullptr;  // Stays resting and drawn as nothing, rather than failing again at each frame.
  }
  return true;
}

void Texture::StartDecode() {
  _shrink = gShrink;
  _isWanted = std::make_shared<std::atomic<bool>>(true);
  _waking = std::async(std::launch::async,
                       [reread = _reread, shrink = _shrink, isWanted = _isWanted]() -> std::optional<Bitmap::Visible> {
                         const DecodeTurn turn;
                         if (!*isWanted) return std::nullopt;
                         return Decoded(reread(), shrink);
                       });
}

bool Texture::IsWaking() const {
  return _waking.valid() && _waking.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

REGISTER_TABLE(TargetTexture);

void TargetTexture::Describe(Schema<TargetTexture>& schema) { schema.Field("size", &TargetTexture::_size); }

}  // namespace engine
