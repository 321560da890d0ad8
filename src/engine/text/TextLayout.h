#pragma once

#include <limits>
#include <vector>

#include "engine/base/Math.h"
#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace engine {

/// How a text is set into its box.
struct TextFormat {
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  Typeface face = Typeface::Sans;
  Vec2 box{kUnlimited, kUnlimited};
  /// (0, 0) is top left, (1, 1) bottom right.
  Vec2 alignment{0, 0};
  bool wrap = true;
  /// Ends the text with "…" where it would leave the box.
  bool ellipsis = false;
  /// Below 1, the text shrinks as far as this to fit the box.
  float smallestScale = 1;
  /// A factor on the distance between lines.
  float lineSpacing = 1;
  /// Added after each letter, in ems.
  float letterSpacing = 0;

  bool operator==(const TextFormat&) const = default;
};

/// A text set into lines. The origin is the top left corner of the box, and y is up.
struct TextLayout {
  /// Every face gets the same line box, so that mixed faces keep an even rhythm. In ems.
  static constexpr float kAscent = 0.97f;
  static constexpr float kDescent = 0.28f;

  struct Glyph {
    /// Null for white space and inline pictures.
    const Font* font = nullptr;
    uint32_t id = 0;
    int character = 0;
    float size = 0;
    float advance = 0;
    /// On the baseline.
    Vec2 position{0, 0};

    Rect Cell() const;
  };

  struct Line {
    int firstCharacter = 0;
    /// Glyphs from `begin` up to, but without, `end`.
    size_t begin = 0;
    size_t end = 0;
    /// The space that the line takes, without trailing white space.
    Rect bounds;
  };

  /// A rectangle without width that stands before a character, or after the last.
  Rect CaretBefore(int character) const;
  /// The caret position nearest to a point.
  int CaretNearest(Vec2 point) const;

  std::vector<Glyph> glyphs;
  /// An empty text has one line, which places the caret.
  std::vector<Line> lines;
  Vec2 size{0, 0};
  /// False when the text is cut or reaches out of its box.
  bool fits = true;
};

TextLayout LayOutText(const MarkedText& text, const TextFormat& format, float baseSize, FontLibrary& fonts);

}  // namespace engine
