#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

template <class T>
class Schema;

/// Pixels that can be drawn. They go to the GPU when first drawn, and then leave main memory.
///
/// A picture read from a file may also rest while nothing draws it: its pixels leave both memories, and are decoded
/// again when it is next drawn. Its size and content stay known meanwhile.
class Texture : public Asset {
 public:
  /// Gives a picture file's bytes again; it may be called on any thread and throws when they cannot be read.
  using Reread = std::function<std::string()>;

  ~Texture() override;

  /// A texture that keeps its pixels (multiplied by alpha) so that they can be changed.
  static std::shared_ptr<Texture> Editable(Bitmap pixels);
  /// How many textures have gone so far, on any thread: those who hold them by weak pointer need look for the dead
  /// ones only once it has moved.
  static std::uint64_t Gone();
  /// How many times pictures have begun to rest so far: the GPU looks for copies of resting ones only once it moved.
  static std::uint64_t Rests();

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

  /// Pictures decoded from now on keep only as much detail as a window that shows `pixelsPerUnit` of the screen's
  /// pixels can show: half of it across and down at a half or less. True when that is more than before, so that those
  /// decoded already should be decoded again.
  static bool ShowAt(float pixelsPerUnit);
  /// How many of a picture file's pixels, across and down, make one stored pixel at the present detail: 1, 2 or 4.
  /// What is drawn once and kept, such as masks, can be made at the same detail.
  static int Shrink();
  /// Lets a picture decoded by `StoreDecoded` rest; call it on the main thread. One decoded at less detail than the
  /// window now shows, as those decoded while the window opened may be, rests at once, to be decoded again when drawn.
  static void LetRest(const std::shared_ptr<Texture>& texture, Reread reread);
  /// Those that may rest and still exist.
  static std::vector<std::shared_ptr<Texture>> ThoseThatMayRest();
  /// The bytes that its pixels take, in either memory.
  size_t StoredBytes() const;
  /// Drops the pixels, and those of a decode that finished but that no frame took, and gives up one that has not yet
  /// begun. The GPU drops its copy by the next frame, if the renderer did not drop it first.
  void Rest();
  bool IsResting() const { return _isResting; }
  /// Starts decoding the pixels again on a thread of their own, or with `wait`, waits for them. True once they are
  /// back, or once it is known that they cannot come back: then the picture draws as nothing, and the log says why.
  bool Wake(bool wait = false);
  /// Whether a decode that `Wake` started is still under way: a resting picture cannot drop its pixels before then.
  bool IsWaking() const;
  /// The frame that last listed it for drawing; below zero until a frame has.
  std::int64_t lastDrawn = -1;
  /// The frame at which the renderer first looked whether it could rest; below zero until then.
  std::int64_t firstSeen = -1;

 protected:
  /// Takes pixels with straight alpha and keeps only the part that shows something.
  void StoreTrimmed(Bitmap pixels);
  /// The same for a picture file's bytes, which it trims as it decodes them, at the detail that `ShowAt` allows.
  /// Returns the whole picture's size.
  glm::ivec2 StoreDecoded(std::string_view bytes);

  Vec2 _size{1, 1};
  uint32_t _revision = 0;

 private:
  void StoreVisible(Bitmap::Visible visible);
  /// Decodes the picture file again on a thread of its own, once a turn is free.
  void StartDecode();

  Bitmap _pixels;
  Reread _reread;
  /// A decode that `Wake` started; empty if it was given up before its turn came.
  std::future<std::optional<Bitmap::Visible>> _waking;
  /// Whether a frame still wants that decode: `Rest` gives it up, and `Wake` wants it again.
  std::shared_ptr<std::atomic<bool>> _isWanted;
  bool _isResting = false;
  /// That of `Shrink` when it was last decoded.
  int _shrink = 1;
  glm::ivec2 _storedSize{1, 1};
  Rect _content{{0, 0}, {1, 1}};
  bool _editable = false;
};

/// What a camera draws into in place of the screen.
class TargetTexture : public Texture {
 public:
  static void Describe(Schema<TargetTexture>& schema);

  TargetTexture() = default;
  explicit TargetTexture(Vec2 size, int channels = Bitmap::kRgba) : channels(channels) { Resize(size); }

  void Resize(Vec2 size) { _size = glm::max(size, 1.f); }
  bool IsDrawnInto() const override { return true; }

  /// 1 keeps only red, which reads back in every channel: a quarter of the memory, for masks.
  int channels = Bitmap::kRgba;
};

}  // namespace engine
