/*
 * Sets marked text into lines inside a box and answers where a caret stands in the result. The
 * Typesetter shapes the text once at full size; each Measure then scales a copy of those glyphs
 * and breaks it into lines, which makes trying several scales cheap. LayOutText measures first,
 * cuts if asked to, and aligns last, because measuring and cutting reckon with lines that start at
 * x = 0. Lines hold glyph indexes while breaks, styles and carets go by character, and a glyph's
 * character field links the two.
 */
#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {
namespace {

using Glyph = TextLayout::Glyph;
using Line = TextLayout::Line;

// In ems: at size 40 a picture takes 46 units.
constexpr float kInlinePictureWidth = 1.15f;
/// A box sized from the text's own measurements must hold it despite rounding.
constexpr float kSlack = 0.1f;
// Each step halves the range of scales and costs a full Measure. From a range of 0.5 to 1, six
// steps leave a gap of less than 0.01.
constexpr int kShrinkSteps = 6;
constexpr char32_t kEllipsis = U'…';

bool IsBlank(char32_t character) { return character <= U' '; }

/// Latin and Cyrillic letters, which are what the game's two languages write words in.
bool IsLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
         (c >= U'\u00C0' && c <= U'\u024F' && c != U'\u00D7' && c != U'\u00F7') || (c >= U'\u0400' && c <= U'\u04FF');
}

/// A hyphenated word that has a part this short on either side stays whole: "что-то", "из-за", "e-mail".
constexpr size_t kShortestSplitPart = 4;

// Counts the letters that touch the hyphen on both sides. "из-за" has 2 and 2 and stays whole,
// "well-known" has 4 and 5 and may break. A side without letters, as in "10-15", makes it no
// compound, and the library's answer stands.
bool IsShortCompound(const std::u32string& characters, size_t hyphen) {
  size_t before = 0;
  while (before < hyphen && IsLetter(characters[hyphen - 1 - before])) ++before;
  size_t after = 0;
  while (hyphen + 1 + after < characters.size() && IsLetter(characters[hyphen + 1 + after])) ++after;
  return before > 0 && after > 0 && std::min(before, after) < kShortestSplitPart;
}

/// For each character, whether a line may end after it.
std::vector<bool> FindBreaks(const std::u32string& characters) {
  // The static makes the library's set-up run once, before its first use.
  [[maybe_unused]] static const bool ready = (init_linebreak(), true);
  std::vector<char> kinds(characters.size());
  if (!characters.empty()) {
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(characters.data()), characters.size(), nullptr, kinds.data());
  }
  std::vector<bool> breaks(characters.size());
  for (size_t i = 0; i < characters.size(); ++i) {
    // At the last character this reads the string's terminating null, which is no dash.
    const bool beforeDash = characters[i + 1] == U'—';  // A dash stays with the word before it.
    const bool inShortCompound = characters[i] == U'-' && IsShortCompound(characters, i);
    // Breaks that the library calls mandatory are not marked here, since LineEnd itself ends a
    // line at '\n'.
    breaks[i] = kinds[i] == LINEBREAK_ALLOWBREAK && !beforeDash && !inShortCompound;
  }
  return breaks;
}

/// Shapes a text once and then sets it at any scale.
class Typesetter {
 public:
  Typesetter(const MarkedText& text, const TextFormat& format, float baseSize, FontLibrary& fonts)
      : _text(text), _format(format), _baseSize(baseSize), _fonts(fonts), _breaks(FindBreaks(text.characters)) {
    Shape();
  }

  /// Lines stacked down from the origin, with glyphs not yet moved to them.
  TextLayout Measure(float scale) {
    TextLayout layout;
    layout.glyphs = _shaped;
    for (Glyph& glyph : layout.glyphs) {
      glyph.size *= scale;
      glyph.advance *= scale;
      glyph.position *= scale;
    }
    _splitAWord = false;
    size_t begin = 0;
    // The body runs at least once, so that an empty text still gets its one line.
    do {
      const size_t end = LineEnd(layout.glyphs, begin);
      AddLine(layout, begin, end, scale);
      begin = end;
    } while (begin < layout.glyphs.size());
    // LineEnd puts a '\n' at the end of the line it closes. After a final one no glyphs are left,
    // so the empty line on which the caret then stands is added here.
    if (_text.characters.ends_with(U'\n')) AddLine(layout, begin, begin, scale);
    layout.fits = layout.size.x <= _format.box.x + kSlack && layout.size.y <= _format.box.y + kSlack;
    return layout;
  }

  // Bisects between the smallest scale and 1, and counts a scale as good only if the text fits
  // without a word being split. From 0.5, it tries 0.75 first, then 0.875 or 0.625. The variable
  // best holds the layout at the lower bound throughout, so when no step succeeds the result is
  // the smallest scale, whether that fits or not.
  TextLayout MeasureLargestThatFits() {
    TextLayout best = Measure(1);
    if (_format.smallestScale >= 1 || (best.fits && !_splitAWord)) return best;
    float small = _format.smallestScale;
    float large = 1;
    best = Measure(small);
    for (int step = 0; step < kShrinkSteps; ++step) {
      const float middle = (small + large) / 2;
      TextLayout tried = Measure(middle);
      // Measure resets the flag for split words, so it must be read before the next call.
      const bool good = tried.fits && !_splitAWord;
      (good ? small : large) = middle;
      if (good) best = std::move(tried);
    }
    return best;
  }

  /// Drops what lies outside the box; each line that loses something ends with an ellipsis.
  TextLayout Cut(const TextLayout& whole) {
    TextLayout cut;
    cut.fits = false;
    // With y up and the origin at the top, the negated lower edge is the line's depth in the box.
    const auto below = [&](const Line& line) { return -line.bounds.min.y > _format.box.y + kSlack; };
    // The search starts at the second line, so the first is kept however low the box is.
    const auto end = std::find_if(whole.lines.begin() + 1, whole.lines.end(), below);
    for (auto line = whole.lines.begin(); line != end; ++line) {
      const size_t begin = cut.glyphs.size();
      for (size_t i = line->begin; i < line->end; ++i) cut.glyphs.push_back(whole.glyphs[i]);
      // The last line kept gets an ellipsis for the lines dropped after it, even if it is itself
      // narrow enough.
      const bool moreFollows = line + 1 == end && end != whole.lines.end();
      if (moreFollows || line->bounds.max.x > _format.box.x + kSlack) AddEllipsis(cut.glyphs, begin);
      AddLine(cut, begin, cut.glyphs.size(), 1);
    }
    return cut;
  }

  // Moves lines and glyphs from the origin to their places. It adds to the positions, so it may
  // run only once on a layout. A room of 100 with 60 used and a share of 0.5 gives a shift of 20;
  // an overfull line gets a negative one and sticks out in proportion. An unlimited box has no far
  // side to align to, and infinity times a share of 0 would be NaN.
  void Align(TextLayout& layout) const {
    const auto shift = [](float room, float used, float share) { return std::isinf(room) ? 0 : (room - used) * share; };
    const float down = shift(_format.box.y, layout.size.y, _format.alignment.y);
    for (Line& line : layout.lines) {
      const Vec2 move(shift(_format.box.x, line.bounds.max.x, _format.alignment.x), -down);
      line.bounds = {line.bounds.min + move, line.bounds.max + move};
      // AddLine made the height 1.25 times the size, so this recovers the size: a height of 50
      // gives 40, and a baseline 11.2 above the lower edge.
      const float size = line.bounds.Size().y / (TextLayout::kAscent + TextLayout::kDescent);
      Vec2 pen = line.bounds.min + Vec2(0, size * TextLayout::kDescent);
      for (size_t i = line.begin; i < line.end; ++i) {
        layout.glyphs[i].position += pen;
        pen.x += layout.glyphs[i].advance;
      }
    }
  }

 private:
  const Font& FontAt(size_t index, char32_t character) {
    const CharacterStyle& style = _text.styles[index];
    return _fonts.FontFor(character, _format.face, style.bold, style.italic);
  }

  /// Null for what no font draws.
  const Font* FontAt(size_t index) {
    const char32_t character = _text.characters[index];
    if (character == U'\n' || _text.styles[index].sprite != CharacterStyle::kNone) return nullptr;
    return &FontAt(index, character);
  }

  void Shape() {
    // Tabs, line breaks and other blanks are shaped as spaces, but only in this copy. CharacterOf
    // still sees the real character.
    std::u32string characters = _text.characters;
    std::ranges::replace_if(characters, IsBlank, U' ');
    for (size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
      const Font* font = FontAt(begin);
      const float size = _text.styles[begin].size;
      // A run goes on while font and size stay the same. A change of colour, underline or link
      // does not end it, so shaping carries across.
      end = begin + 1;
      if (!font) {
        const float advance = IsBlank(characters[begin]) ? 0 : size * kInlinePictureWidth;
        _shaped.push_back({.character = static_cast<int>(begin), .size = size, .advance = advance});
        continue;
      }
      while (end < characters.size() && FontAt(end) == font && _text.styles[end].size == size) ++end;
      for (const Font::Glyph& glyph : font->Shape(characters.substr(begin, end - begin))) {
        const int character = static_cast<int>(begin) + glyph.character;
        // A blank keeps its advance but has no font, so there is nothing to draw. Shape counts
        // characters from the start of the run, hence the offset by begin.
        _shaped.push_back({.font = IsBlank(characters[character]) ? nullptr : font,
                           .id = glyph.id,
                           .character = character,
                           .size = size,
                           .advance = (glyph.advance + _format.letterSpacing) * size,
                           .position = glyph.offset * size});
      }
    }
  }

  char32_t CharacterOf(const Glyph& glyph) const { return _text.characters[glyph.character]; }

  // Finds where the line from begin ends, one past its last glyph. With advances of 10 and a box
  // of 45, "aa bbb" overflows at the second b and goes back to the break after the space, giving
  // 3. Without a break in the line, the word is split at the overflowing glyph and the flag set.
  // Blanks may hang over the edge, and a line takes at least one glyph, so Measure always moves
  // on.
  size_t LineEnd(const std::vector<Glyph>& glyphs, size_t begin) {
    size_t lastBreak = begin;
    float width = 0;
    for (size_t i = begin; i < glyphs.size(); ++i) {
      const char32_t character = CharacterOf(glyphs[i]);
      if (character == U'\n') return i + 1;
      width += glyphs[i].advance;
      if (_format.wrap && i > begin && !IsBlank(character) && width > _format.box.x + kSlack) {
        _splitAWord |= lastBreak == begin;
        return lastBreak == begin ? i : lastBreak;
      }
      if (_breaks[glyphs[i].character]) lastBreak = i + 1;
    }
    return glyphs.size();
  }

  float WidthOf(std::span<const Glyph> glyphs) const {
    float width = 0;
    float pen = 0;
    for (const Glyph& glyph : glyphs) {
      // Blanks count only once something visible follows them, which leaves out those at the end.
      pen += glyph.advance;
      if (!IsBlank(CharacterOf(glyph))) width = pen;
    }
    return width;
  }

  void AddLine(TextLayout& layout, size_t begin, size_t end, float scale) const {
    const std::span<const Glyph> glyphs = std::span(layout.glyphs).subspan(begin, end - begin);
    // The largest glyph sets the height of the whole line; without glyphs the base size does.
    const float size = glyphs.empty() ? _baseSize * scale : std::ranges::max(glyphs, {}, &Glyph::size).size;
    const float height = size * (TextLayout::kAscent + TextLayout::kDescent);
    const float gap = layout.lines.empty() ? 0 : height * (_format.lineSpacing - 1);
    // Size.y is the depth reached so far. With heights of 50 and a spacing of 1.2, the second line
    // starts at -60 and the depth becomes 110.
    const float top = -layout.size.y - gap;
    const float width = WidthOf(glyphs);
    const int first = glyphs.empty() ? static_cast<int>(_text.characters.size()) : glyphs.front().character;
    layout.lines.push_back({first, begin, end, {{0, top - height}, {width, top}}});
    layout.size = {std::max(layout.size.x, width), height - top};
  }

  void AddEllipsis(std::vector<Glyph>& glyphs, size_t lineBegin) {
    if (glyphs.size() == lineBegin) return;
    Glyph dots = glyphs.back();
    dots.font = &FontAt(dots.character, kEllipsis);
    const Font::Glyph shaped = dots.font->Shape({&kEllipsis, 1}).front();
    dots.id = shaped.id;
    dots.advance = shaped.advance * dots.size;
    // Takes glyphs off until the dots fit, along with blanks before them, but leaves at least one
    // even in a box too narrow for both.
    while (glyphs.size() > lineBegin + 1 &&
           (IsBlank(CharacterOf(glyphs.back())) ||
            WidthOf(std::span(glyphs).subspan(lineBegin)) + dots.advance > _format.box.x)) {
      glyphs.pop_back();
    }
    // The dots stand for no character of the text. They borrow the last kept one's index, so that
    // WidthOf does not take them for a blank that was cut.
    dots.character = glyphs.back().character;
    glyphs.push_back(dots);
  }

  const MarkedText& _text;
  const TextFormat& _format;
  float _baseSize;
  FontLibrary& _fonts;
  std::vector<bool> _breaks;
  std::vector<Glyph> _shaped;
  bool _splitAWord = false;
};

}  // namespace

Rect TextLayout::Glyph::Cell() const {
  return {position - Vec2(0, size * kDescent), position + Vec2(advance, size * kAscent)};
}

Rect TextLayout::CaretBefore(int character) const {
  // Finds the last line that starts at or before the character. A character that begins a wrapped
  // line therefore gets its caret there, not at the end of the line above. There must be at least
  // one line.
  const auto after = std::ranges::upper_bound(lines, character, {}, &Line::firstCharacter);
  const Line& line = after == lines.begin() ? *after : *std::prev(after);
  float x = line.bounds.min.x;
  for (size_t i = line.begin; i < line.end && glyphs[i].character < character; ++i) {
    x += glyphs[i].advance;
  }
  return {{x, line.bounds.min.y}, {x, line.bounds.max.y}};
}

int TextLayout::CaretNearest(Vec2 point) const {
  // Lines run downward, so the first whose lower edge is not above the point is meant. Points
  // above the text fall to the first line, points below it to the last.
  const auto line =
      std::find_if(lines.begin(), lines.end() - 1, [&](const Line& each) { return point.y >= each.bounds.min.y; });
  for (size_t i = line->begin; i < line->end; ++i) {
    if (point.x < glyphs[i].position.x + glyphs[i].advance / 2) return glyphs[i].character;
  }
  if (line->begin == line->end) return line->firstCharacter;
  // Past the end of any line but the last, the caret goes before the final glyph, usually a space
  // or '\n', because the next index would put it on the line below.
  return glyphs[line->end - 1].character + (line + 1 == lines.end() ? 1 : 0);
}

TextLayout LayOutText(const MarkedText& text, const TextFormat& format, float baseSize, FontLibrary& fonts) {
  Typesetter typesetter(text, format, baseSize, fonts);
  TextLayout layout = typesetter.MeasureLargestThatFits();
  if (format.ellipsis && !layout.fits) layout = typesetter.Cut(layout);
  typesetter.Align(layout);
  return layout;
}

}  // namespace engine
