#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// What the tags around a character say about it.
struct CharacterStyle {
  static constexpr int kNone = -1;

  float size = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::optional<Color> color;
  /// Index into `MarkedText::links`.
  int link = kNone;
  /// The inline picture that this character stands for.
  int sprite = kNone;

  bool operator==(const CharacterStyle&) const = default;
};

/// A text with its tags taken out. `characters` and `styles` run in parallel.
struct MarkedText {
  std::u32string characters;
  std::vector<CharacterStyle> styles;
  std::vector<std::string> links;
};

/// Reads `<b>`, `<i>`, `<u>`, `<color=#rrggbb>` (or `<#rrggbb>`), `<size=40>` (or `120%`, `+4`), `<br>`, `<sprite=0>`
/// and `<link="id">`. An unclosed tag holds to the end, a tag cut off by the end of the text is
/// dropped (the text may be half typed), and anything else in angle brackets is plain text.
MarkedText ParseMarkup(std::string_view text, const CharacterStyle& base);

/// Takes every character literally.
MarkedText WithoutMarkup(std::string_view text, const CharacterStyle& base);

}  // namespace engine
