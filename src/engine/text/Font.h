#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/text/Typeface.h"

struct hb_font_t;

namespace engine {

/// One font file. All lengths are in ems.
class Font {
 public:
  struct Glyph {
    uint32_t id = 0;
    /// Index of the first character that the glyph shows.
    int character = 0;
    float advance = 0;
    Vec2 offset{0, 0};
  };

  /// Throws when the file is missing.
  explicit Font(std::filesystem::path file);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::filesystem::path& File() const { return _file; }
  bool Has(char32_t character) const;
  std::vector<Glyph> Shape(std::u32string_view characters) const;

 private:
  std::filesystem::path _file;
  hb_font_t* _font = nullptr;
  float _unitsPerEm = 1;
};

/// The faces that the game writes in, each opened on first use.
class FontLibrary {
 public:
  /// The wanted face, or a fallback when that lacks the character.
  const Font& FontFor(char32_t character, Typeface face, bool bold, bool italic);

 private:
  const Font& Open(std::string_view file);

  std::map<std::string_view, std::unique_ptr<Font>> _fonts;
};

}  // namespace engine
