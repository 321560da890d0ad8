/*
 * Turns a tagged string into bare characters with one style each, in one pass from left to right.
 * ParseMarkup cuts the text at each opening bracket and hands the plain stretches and the tags to
 * the Parser; a tag that the Parser refuses leaves its bracket behind as plain text. The Parser
 * keeps the tags still open and the style they add up to, and stamps that style on the characters
 * it adds. The open tags are views into the input, which must therefore outlive the Parser.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <array>

#include "engine/base/Strings.h"

namespace engine {
namespace {

constexpr char32_t kInlinePicture = U'\uFFFC';
constexpr std::array<std::string_view, 8> kTagNames = {"b", "i", "u", "color", "size", "br", "sprite", "link"};
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000000"},  {"white", "#ffffff"}, {"red", "#ff0000"},    {"green", "#00ff00"},
    {"yellow", "#ffeb04"}, {"blue", "#0000ff"},  {"orange", "#ff8000"}, {"purple", "#a020f0"}};

struct Tag {
  bool closing = false;
  std::string_view name;
  std::string_view value;
};

/// `inside` is what stands between the angle brackets.
Tag SplitTag(std::string_view inside) {
  // The short colour form has no name of its own, and its value keeps the '#', as the hex values
  // of the named colours do.
  if (inside.starts_with('#')) return {.name = "color", .value = inside};
  Tag tag;
  tag.closing = inside.starts_with('/');
  if (tag.closing) inside.remove_prefix(1);
  const size_t equals = inside.find('=');
  tag.name = inside.substr(0, equals);
  if (equals != std::string_view::npos) tag.value = inside.substr(equals + 1);
  if (tag.value.size() >= 2 && tag.value.starts_with('"') && tag.value.ends_with('"')) {
    tag.value = tag.value.substr(1, tag.value.size() - 2);
  }
  return tag;
}

// Judges a tag that the end of the text cut off. "co" begins "color", and an empty name begins
// them all, while "b hello" begins none and so stays text.
bool CouldBecomeTag(std::string_view inside) {
  const Tag tag = SplitTag(inside);
  return std::ranges::any_of(kTagNames, [&](auto name) { return name.starts_with(tag.name); });
}

std::optional<Color> ReadColor(std::string_view value) {
  for (const auto& [name, hex] : kNamedColors) {
    if (value == name) return Color::FromHex(hex);
  }
  return Color::FromHex(value);
}

// Gives nothing for a value that is no number, not above 0 or over 2000, and the tag then shows as
// text. With a base of 40, "120%" gives 48 and "-25%" gives -10 + 40 = 30.
std::optional<float> ReadSize(std::string_view value, float base) {
  constexpr float kLargest = 2000;
  const bool percent = value.ends_with('%');
  const bool relative = value.starts_with('+') || value.starts_with('-');
  if (percent) value.remove_suffix(1);
  const std::optional<float> number = TryParseFloat(value);
  if (!number) return std::nullopt;
  const float size = (percent ? base * *number / 100 : *number) + (relative ? base : 0);
  return size > 0 && size <= kLargest ? std::optional(size) : std::nullopt;
}

class Parser {
 public:
  explicit Parser(const CharacterStyle& base) : _base(base), _style(base) {}

  void AddPlain(std::string_view text) {
    for (const char32_t character : ToCodePoints(text)) {
      // A "\r\n" thus becomes a single line break.
      if (character != U'\r') Add(character, _style);
    }
  }

  /// False when it is no tag after all.
  bool AddTag(const Tag& tag) {
    if (std::ranges::find(kTagNames, tag.name) == kTagNames.end()) return false;
    if (tag.closing) {
      // A known closing tag is swallowed even when no such tag is open.
      Close(tag.name);
    } else if (tag.name == "br") {
      Add(U'\n', _style);
    } else if (tag.name == "sprite") {
      return AddSprite(tag.value);
    } else {
      // Only a tag that could be applied is remembered, so Close can apply it again without
      // checking the result.
      if (!Apply(tag, _style)) return false;
      _open.push_back(tag);
    }
    return true;
  }

  MarkedText Take() { return std::move(_text); }

 private:
  void Add(char32_t character, const CharacterStyle& style) {
    _text.characters.push_back(character);
    _text.styles.push_back(style);
  }

  bool AddSprite(std::string_view value) {
    CharacterStyle style = _style;
    style.sprite = TryParseInt(value).value_or(CharacterStyle::kNone);
    if (style.sprite < 0) return false;
    Add(kInlinePicture, style);
    return true;
  }

  /// Tags may close in any order, so the style is rebuilt from those still open.
  void Close(std::string_view name) {
    const auto last = std::ranges::find(_open.rbegin(), _open.rend(), name, &Tag::name);
    if (last == _open.rend()) return;
    // The base of a reverse iterator lies one past its element, hence the step back. With blue
    // opened inside red, closing a colour removes blue and brings red back.
    _open.erase(std::prev(last.base()));
    _style = _base;
    for (const Tag& tag : _open) Apply(tag, _style);
  }

  bool Apply(const Tag& tag, CharacterStyle& style) {
    style.bold |= tag.name == "b";
    style.italic |= tag.name == "i";
    style.underline |= tag.name == "u";
    if (tag.name == "link") style.link = LinkIndex(tag.value);
    if (tag.name == "color") {
      const std::optional<Color> color = ReadColor(tag.value);
      if (!color) return false;
      style.color = color;
    }
    if (tag.name == "size") {
      // Sizes count from the base and not from the enclosing tag, so 50% inside 50% is still half
      // the base.
      const std::optional<float> size = ReadSize(tag.value, _base.size);
      if (!size) return false;
      style.size = *size;
    }
    return true;
  }

  int LinkIndex(std::string_view id) {
    // An id seen before keeps its index, so the rebuild in Close adds no second entry.
    const auto index = std::ranges::find(_text.links, id) - _text.links.begin();
    if (index == std::ssize(_text.links)) _text.links.emplace_back(id);
    return static_cast<int>(index);
  }

  CharacterStyle _base;
  CharacterStyle _style;
  std::vector<Tag> _open;
  MarkedText _text;
};

}  // namespace

MarkedText ParseMarkup(std::string_view text, const CharacterStyle& base) {
  // A lone bracket would otherwise count as a half-typed tag and vanish.
  if (text == "<") return WithoutMarkup(text, base);
  Parser parser(base);
  for (size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<')) {
    parser.AddPlain(text.substr(0, open));
    text.remove_prefix(open + 1);
    const size_t close = text.find('>');
    if (close == std::string_view::npos && CouldBecomeTag(text)) return parser.Take();
    if (close != std::string_view::npos && parser.AddTag(SplitTag(text.substr(0, close)))) {
      text.remove_prefix(close + 1);
    } else {
      // Only the bracket is used up and the search resumes right behind it, so of two brackets in
      // a row the second can still open a tag.
      parser.AddPlain("<");
    }
  }
  parser.AddPlain(text);
  return parser.Take();
}

MarkedText WithoutMarkup(std::string_view text, const CharacterStyle& base) {
  Parser parser(base);
  parser.AddPlain(text);
  return parser.Take();
}

}  // namespace engine
