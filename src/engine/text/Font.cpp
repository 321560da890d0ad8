/*
 * Opens font files with HarfBuzz and turns characters into placed glyphs measured in ems.
 * `FontLibrary` chooses a file for each character and opens it once; the `Font` it returns then
 * does the shaping.
 */
#include "engine/text/Font.h"

#include <hb.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/truetype";
constexpr std::string_view kFallback = "dejavu/DejaVuSans.ttf";
/// By typeface, then bold, then italic.
constexpr std::string_view kFiles[2][2][2] = {
    {{"paratype/PTS55F.ttf", "paratype/PTS56F.ttf"}, {"paratype/PTS75F.ttf", "paratype/PTS76F.ttf"}},
    {{"paratype/PTF55F.ttf", "paratype/PTF56F.ttf"}, {"paratype/PTF75F.ttf", "paratype/PTF76F.ttf"}}};

/// Typing and the caret go letter by letter, so letters must stay apart.
constexpr hb_feature_t kNoLigatures = {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

}  // namespace

Font::Font(std::filesystem::path file) : _file(std::move(file)) {
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(_file.c_str());
  if (!blob) throw std::runtime_error("the font " + _file.string() + " is not installed");
  hb_face_t* face = hb_face_create(blob, 0);
  _unitsPerEm = static_cast<float>(hb_face_get_upem(face));
  _font = hb_font_create(face);
  // The font holds its own reference to the face, and the face to the blob, so only the
  // constructor's references end here.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

Font::~Font() { hb_font_destroy(_font); }

bool Font::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(_font, character, &glyph) != 0;
}

std::vector<Font::Glyph> Font::Shape(std::u32string_view characters) const {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(characters.data()),
                      static_cast<int>(characters.size()), 0, -1);
  // Set before the guess, which fills in only what is still unset. Text of any script is therefore
  // laid out left to right.
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(_font, buffer.get(), &kNoLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
  std::vector<Glyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, `codepoint` holds a glyph id and `cluster` an index into `characters`.
    // Positions come in font units, the default scale: an advance of 500 at 1000 units per em
    // becomes 0.5.
    glyphs.push_back({.id = infos[i].codepoint,
                      .character = static_cast<int>(infos[i].cluster),
                      .advance = static_cast<float>(places[i].x_advance) / _unitsPerEm,
                      .offset = Vec2(places[i].x_offset, places[i].y_offset) / _unitsPerEm});
  }
  return glyphs;
}

const Font& FontLibrary::FontFor(char32_t character, Typeface face, bool bold, bool italic) {
  const Font& wanted = Open(kFiles[static_cast<int>(face)][bold][italic]);
  // Spaces and control characters stay in the wanted face even when it lacks them. The fallback
  // ignores bold and italic.
  return character <= U' ' || wanted.Has(character) ? wanted : Open(kFallback);
}

const Font& FontLibrary::Open(std::string_view file) {
  // The map keeps views, not copies, so `file` must point to text that outlives the library, as
  // the constants above do. If opening throws, the empty slot remains and the next call tries
  // again.
  std::unique_ptr<Font>& font = _fonts[file];
  if (!font) font = std::make_unique<Font>(std::filesystem::path(kFontFolder) / file);
  return *font;
}

}  // namespace engine
