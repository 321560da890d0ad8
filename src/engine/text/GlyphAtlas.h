#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/base/Math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

class Font;
class Texture;

/// Keeps each glyph that has been drawn as a distance field, which stays crisp at any size and
/// gives outlines and soft shadows for free.
class GlyphAtlas {
 public:
  /// How far from the glyph's edge the field reaches, in ems.
  static constexpr float kReach = 0.125f;

  struct Entry {
    /// Null for a glyph that shows nothing.
    std::shared_ptr<Texture> page;
    Rect uv;
    /// In ems from the pen position.
    Rect area;
  };

  GlyphAtlas();
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  const Entry& Find(const Font& font, uint32_t glyph);

 private:
  Entry Rasterise(const Font& font, uint32_t glyph);
  FT_FaceRec_* FaceOf(const Font& font);
  /// Finds room on the current page, or starts a new one.
  glm::ivec2 Reserve(glm::ivec2 size);

  FT_LibraryRec_* _library = nullptr;
  std::map<const Font*, FT_FaceRec_*> _faces;
  std::map<std::pair<const Font*, uint32_t>, Entry> _entries;
  std::shared_ptr<Texture> _page;
  glm::ivec2 _cursor{0, 0};
  int _rowHeight = 0;
};

}  // namespace engine
