#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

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
  /// What `DecodeVisible` gives.
  struct Visible;

  /// Reads a PNG, JPEG or WebP file's bytes. Throws when they are no picture.
  static Bitmap Decode(std::string_view bytes);
  /// Reads a picture as `Decode` does, but keeps only `VisibleBox(margin)` of it, never holding the whole twice.
  static Visible DecodeVisible(std::string_view bytes, int margin);
  /// RGBA, or RGB without alpha. Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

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

}  // namespace engine
