#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/platform/Files.h"

namespace engine {

/// Pixels in main memory, top row first. Safe to make and use on any thread.
struct Bitmap {
  static constexpr int kRgba = 4;
  static constexpr int kRgb = 3;

  Bitmap() = default;
  /// Fully transparent.
  explicit Bitmap(glm::ivec2 size, int channels = kRgba);

  /// A part of a picture, from its top left corner.
  struct Box {
    glm::ivec2 corner{0, 0};
    glm::ivec2 size{1, 1};
  };
  /// A part of a picture with the size of the whole, as a texture stores it.
  struct Visible;
  /// Takes a picture's rows as they are decoded, so that the whole picture need not be held at once.
  class RowReader;
  /// Finds `VisibleBox` row by row.
  class VisibleRows;

  /// Reads a PNG, JPEG or WebP file's bytes. Throws when they are no picture.
  static Bitmap Decode(std::string_view bytes);
  /// Reads them as `Decode` does, handing each row to `reader` as soon as it is decoded.
  static void DecodeRows(std::string_view bytes, RowReader& reader);
  /// RGBA, or RGB without alpha, as a PNG file's bytes.
  std::string EncodePng() const;
  /// Writes `EncodePng` as every whole file is written: until the new picture has taken the old one's place, the old
  /// one stays whole, whatever fails and whenever the process dies. Throws `std::system_error` when the file cannot be
  /// written.
  void SavePng(const std::filesystem::path& file, FileUse use = FileUse::Private) const;

  /// The part that starts at `corner` (from the top left); what lies outside is transparent.
  Bitmap Crop(glm::ivec2 corner, glm::ivec2 cropSize) const;
  /// The box around the RGBA pixels that are not fully transparent, grown by `margin` within the picture; the top
  /// left pixel when none is.
  Box VisibleBox(int margin) const;

  uint8_t* At(int x, int y) { return &bytes[Offset(x, y)]; }
  const uint8_t* At(int x, int y) const { return &bytes[Offset(x, y)]; }

  glm::ivec2 size{0, 0};
  int channels = kRgba;
  std::vector<uint8_t> bytes;

 private:
  size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * size.x + x) * channels; }
};

struct Bitmap::Visible {
  Bitmap pixels;
  /// Where `pixels` lay in the whole picture.
  Box box;
  glm::ivec2 wholeSize{0, 0};
};

class Bitmap::VisibleRows {
 public:
  explicit VisibleRows(int width) : _width(width), _from(width, std::numeric_limits<int>::max()) {}
  /// The next row, of RGBA pixels; gives where its visible pixels begin and end, which is the same twice when none is.
  std::pair<int, int> Add(const uint8_t* row);
  /// That of the rows so far.
  Bitmap::Box Box(int margin) const;

 private:
  int _width;
  int _height = 0;
  glm::ivec2 _from;
  glm::ivec2 _to{0, 0};
};

class Bitmap::RowReader {
 public:
  virtual ~RowReader() = default;
  /// Comes first. `isOpaque` when the file stores no transparency at all.
  virtual void Begin(glm::ivec2 size, bool isOpaque) = 0;
  /// Each row in turn, top first, as RGBA with straight alpha. The reader may change it, and not keep it.
  virtual void Row(uint8_t* pixels) = 0;
};

}  // namespace engine
