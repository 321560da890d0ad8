#include "engine/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr int kPixelsPerEm = 64;
constexpr FT_Int kReachInPixels = static_cast<FT_Int>(GlyphAtlas::kReach * kPixelsPerEm);

}  // namespace

GlyphAtlas::GlyphAtlas() {
  if (FT_Init_FreeType(&_library) != 0) throw std::runtime_error("cannot start FreeType");
  FT_Property_Set(_library, "bsdf", "spread", &kReachInPixels);
}

GlyphAtlas::~GlyphAtlas() { FT_Done_FreeType(_library); }

const GlyphAtlas::Entry& GlyphAtlas::Find(const Font& font, uint32_t glyph) {
  const auto [entry, isNew] = _entries.try_emplace({&font, glyph});
  if (isNew) entry->second = Rasterise(font, glyph);
  return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Rasterise(const Font& font, uint32_t glyph) {
  // A field made from the rendered bitmap is many times quicker than one made from the outline.
  FT_Face face = FaceOf(font);
  if (!face || FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0 || face->glyph->bitmap.rows == 0 ||
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) {
    return {};
  }
  const FT_Bitmap& field = face->glyph->bitmap;
  const glm::ivec2 size(field.width, field.rows);
  const glm::ivec2 corner = Reserve(size);
  Bitmap& pixels = _page->EditPixels();
  const uint8_t* row = field.buffer;
  for (int y = 0; y < size.y; ++y, row += field.pitch) {
    std::memcpy(pixels.At(corner.x, corner.y + y), row, field.width);
  }
  const Vec2 uv = Vec2(corner.x, kPageSize - corner.y - size.y) / float{kPageSize};
  const Vec2 area = Vec2(face->glyph->bitmap_left, face->glyph->bitmap_top - size.y);
  return {.page = _page,
          .uv = {uv, uv + Vec2(size) / float{kPageSize}},
          .area = {area / float{kPixelsPerEm}, (area + Vec2(size)) / float{kPixelsPerEm}}};
}

FT_Face GlyphAtlas::FaceOf(const Font& font) {
  FT_Face& face = _faces[&font];
  if (!face && FT_New_Face(_library, font.File().c_str(), 0, &face) == 0) {
    FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm);
  }
  return face;
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
  if (_cursor.x + size.x > kPageSize) {
    _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
  }
  if (!_page || _cursor.y + size.y > kPageSize) {
    _page = Texture::Editable(Bitmap({kPageSize, kPageSize}, 1));
    _cursor = {0, 0};
    _rowHeight = 0;
  }
  _rowHeight = std::max(_rowHeight, size.y);
  return std::exchange(_cursor, _cursor + glm::ivec2(size.x, 0));
}

}  // namespace engine
