#include "FileChecks.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <pugixml.hpp>

#include "engine/base/Strings.h"
#include "engine/render/Bitmap.h"

namespace pack {
namespace {

constexpr double kBytesInMegabyte = 1 << 20;

void CheckSide(double width, double height) {
  if (width <= kLargestPictureSide && height <= kLargestPictureSide) return;
  throw std::runtime_error(fmt::format("the picture is {:.0f} x {:.0f} pixels; the game shows at most {} x {}", width,
                                       height, kLargestPictureSide, kLargestPictureSide));
}

/// Checks the size as soon as it is known, and lets the rows go by: they are decoded, and so checked, but not kept.
class SizeCheckingReader final : public engine::Bitmap::RowReader {
 public:
  void Begin(glm::ivec2 size, bool /*isOpaque*/) override { CheckSide(size.x, size.y); }
  void Row(uint8_t* /*pixels*/) override {}
};

/// The size in a JPEG's frame header, read without decoding: the decoder would first take memory for all of it.
std::optional<glm::ivec2> JpegSize(std::string_view bytes) {
  constexpr size_t kMarkerLength = 4;
  constexpr size_t kFrameHeaderLength = 9;
  const auto byte = [&](size_t at) { return static_cast<uint8_t>(bytes[at]); };
  const auto word = [&](size_t at) { return byte(at) << 8 | byte(at + 1); };
  if (bytes.size() < 2 || byte(0) != 0xff || byte(1) != 0xd8) return std::nullopt;
  for (size_t at = 2; at + kMarkerLength <= bytes.size();) {
    if (byte(at) != 0xff) return std::nullopt;
    const uint8_t marker = byte(at + 1);
    if (marker == 0xff) {  // Fill bytes may stand before a marker.
      ++at;
      continue;
    }
    const bool isFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (isFrame && at + kFrameHeaderLength <= bytes.size()) return glm::ivec2(word(at + 7), word(at + 5));
    at += 2 + word(at + 2);
  }
  return std::nullopt;
}

/// An SVG length in pixels; none for one that is missing or relative, for which the view box counts.
std::optional<double> SvgLength(std::string_view text) {
  struct Unit {
    std::string_view name;
    double pixels;
  };
  constexpr Unit kUnits[] = {{"px", 1},         {"in", 96},        {"cm", 96 / 2.54},
                             {"mm", 96 / 25.4}, {"pt", 96 / 72.0}, {"pc", 16}};
  const std::string trimmed = engine::Trim(text);
  for (const Unit& unit : kUnits) {
    if (!trimmed.ends_with(unit.name)) continue;
    const auto number = engine::TryParseDouble(std::string_view(trimmed).substr(0, trimmed.size() - unit.name.size()));
    return number ? std::optional(*number * unit.pixels) : std::nullopt;
  }
  return engine::TryParseDouble(trimmed);
}

}  // namespace

void CheckAssetSize(const SourceFile& file) {
  const std::uintmax_t size = std::filesystem::file_size(file.location);
  if (size <= kLargestAssetBytes) return;
  throw std::runtime_error(fmt::format("the file holds {:.0f} MB, far more than any asset needs (at most {:.0f} MB)",
                                       static_cast<double>(size) / kBytesInMegabyte,
                                       static_cast<double>(kLargestAssetBytes) / kBytesInMegabyte));
}

void CheckPicture(std::string_view bytes) {
  if (bytes.empty()) throw std::runtime_error("bad picture: the file is empty");
  if (const auto size = JpegSize(bytes)) {
    CheckSide(size->x, size->y);
    // The decoder greys out what is missing of a JPEG without a word. The markers are the only place where 0xff stands
    // before those bytes, so the last scan must be followed by the end of the picture.
    const size_t end = bytes.rfind("\xff\xd9");
    if (end == std::string_view::npos || end < bytes.rfind("\xff\xda")) {
      throw std::runtime_error("bad picture: the file ends early");
    }
  }
  SizeCheckingReader reader;
  engine::Bitmap::DecodeRows(bytes, reader);
}

void CheckSvgSize(const pugi::xml_node& root, double zoom) {
  std::vector<std::string> box = engine::Split(root.attribute("viewBox").value(), " ");
  std::erase(box, "");
  const auto side = [&](const char* name, size_t boxIndex) {
    if (auto length = SvgLength(root.attribute(name).value())) return *length;
    return box.size() == 4 ? engine::TryParseDouble(box[boxIndex]).value_or(0) : 0;
  };
  CheckSide(side("width", 2) * zoom, side("height", 3) * zoom);
}

}  // namespace pack
