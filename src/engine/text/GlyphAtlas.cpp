/*
 * Renders glyphs with FreeType, turns them into distance fields and packs these into texture
 * pages. `Find` calls `Rasterise` only for a glyph not met before, and `Reserve` fills each page
 * in rows from the top.
 */
#include "engine/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/render/Texture.h"
#include "engine/text/DistanceField.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr int kPixelsPerEm = 64;
// 0.125 of 64 pixels is 8.
constexpr int kReachInPixels = static_cast<int>(GlyphAtlas::kReach * kPixelsPerEm);
constexpr int kOversampling = 5;

Bitmap ToBitmap(const FT_Bitmap& rendered) {
  Bitmap bitmap(glm::ivec2(rendered.width, rendered.rows), 1);
  const uint8_t* row = rendered.buffer;
  // Copied row by row, since FreeType's rows may be padded beyond their width.
  for (int y = 0; y < bitmap.size.y; ++y, row += rendered.pitch) std::memcpy(bitmap.At(0, y), row, rendered.width);
  return bitmap;
}

}  // namespace

GlyphAtlas::GlyphAtlas() {
  if (FT_Init_FreeType(&_library) != 0) throw std::runtime_error("cannot start FreeType");
}

// This also frees every face opened from the library.
GlyphAtlas::~GlyphAtlas() { FT_Done_FreeType(_library); }

const GlyphAtlas::Entry& GlyphAtlas::Find(const Font& font, uint32_t glyph) {
  // The font's address is part of the key, so a font must outlive its entries here.
  const auto [entry, isNew] = _entries.try_emplace({&font, glyph});
  if (isNew) entry->second = Rasterise(font, glyph);
  return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Rasterise(const Font& font, uint32_t glyph) {
  FT_Face face = FaceOf(font);
  if (!face || FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0 || face->glyph->bitmap.rows == 0) {
    return {};
  }
  const Bitmap field = MakeDistanceField(ToBitmap(face->glyph->bitmap), kOversampling, kReachInPixels);
  const glm::ivec2 corner = Reserve(field.size);
  Bitmap& page = _page->EditPixels();
  for (int y = 0; y < field.size.y; ++y) std::memcpy(page.At(corner.x, corner.y + y), field.At(0, y), field.size.x);

  const Vec2 size = field.size;
  // Rows count from the top but v from the bottom: a field 40 high at row 0 starts at v =
  // 984/1024.
  const Vec2 uv = Vec2(corner.x, kPageSize - corner.y - field.size.y) / float{kPageSize};
  const Vec2 bearing = Vec2(face->glyph->bitmap_left, face->glyph->bitmap_top) / float{kOversampling};
  // For a glyph 200 rows high standing on the baseline, the top is 200 / 5 = 40 and the field 40 +
  // 16 = 56 high. The lower edge is then 40 + 8 - 56 = -8, the reach below the baseline.
  const Vec2 lowerLeft = bearing + Vec2(-kReachInPixels, kReachInPixels - field.size.y);
  return {.page = _page,
          .uv = {uv, uv + size / float{kPageSize}},
          .area = {lowerLeft / float{kPixelsPerEm}, (lowerLeft + size) / float{kPixelsPerEm}}};
}

FT_Face GlyphAtlas::FaceOf(const Font& font) {
  FT_Face& face = _faces[&font];
  if (!face && FT_New_Face(_library, font.File().c_str(), 0, &face) == 0) {
    FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm * kOversampling);
  }
  return face;
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
  if (_cursor.x + size.x > kPageSize) {
    _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
  }
  if (!_page || _cursor.y + size.y > kPageSize) {
    // Earlier pages live on through the entries that point to them.
    _page = Texture::Editable(Bitmap({kPageSize, kPageSize}, 1));
    _cursor = {0, 0};
    _rowHeight = 0;
  }
  _rowHeight = std::max(_rowHeight, size.y);
  return std::exchange(_cursor, _cursor + glm::ivec2(size.x, 0));
}

}  // namespace engine
