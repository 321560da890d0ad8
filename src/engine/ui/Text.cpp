/*
 * Turns a string or a translation key into laid out lines and answers questions about them, such
 * as size, links and carets. The answers come from Set, which keeps one setting for each purpose,
 * so that measuring does not throw away the layout on show. It compares a cheap key first, then
 * the inputs themselves, and lays out anew only when both differ. Layout positions count from the
 * text's top left corner, so TopLeft is added on the way out and subtracted on the way in.
 */
#include "engine/ui/Text.h"

#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/ScreenQueries.h"
#include "engine/ui/Text.Setting.h"

namespace engine {
namespace {

/// Left, centre and right, or top, middle and bottom, as 0, 0.5 and 1.
template <class Alignment>
float ShareOf(Alignment alignment) {
  // This relies on the enumerators being numbered 0, 1 and 2 in that order.
  return static_cast<float>(alignment) / 2;
}

/// Of all the runs' label strings, so that a text need not find its run's to learn that none has changed.
std::uint64_t labelRefreshes = 0;

}  // namespace

void LabelStrings::Refresh() {
  // The revision tells a text that its kept translation is stale. The shared count is part of the
  // key in Set, and without it Set would return the old layout and never ask for the translation.
  ++_revision;
  ++labelRefreshes;
}

void LabelStrings::SetSource(IStringSource* source) {
  _source = source;
  Refresh();
}

REGISTER_COMPONENT(Text);

void Text::Describe(Schema<Text>& schema) {
  schema.Extends<Graphic>();
  schema.Field("text", &Text::_text);
  schema.Field("key", &Text::_key).StringKey();
  schema.Field("font", &Text::font);
  schema.Field("fontSize", &Text::fontSize);
  schema.Field("minFontSize", &Text::minFontSize);
  schema.Field("bold", &Text::bold);
  schema.Field("italic", &Text::italic);
  schema.Field("align", &Text::align);
  schema.Field("verticalAlign", &Text::verticalAlign);
  schema.Field("wrap", &Text::wrap);
  schema.Field("ellipsis", &Text::ellipsis);
  schema.Field("richText", &Text::richText);
  schema.Field("lineSpacing", &Text::lineSpacing);
  schema.Field("letterSpacing", &Text::letterSpacing);
  schema.Field("visibleCharacters", &Text::visibleCharacters);
  schema.Field("sprites", &Text::sprites);
  schema.Field("outlineWidth", &Text::outlineWidth);
  schema.Field("outlineColor", &Text::outlineColor);
  schema.Field("shadowColor", &Text::shadowColor);
  schema.Field("shadowOffset", &Text::shadowOffset);
  schema.Field("shadowBlur", &Text::shadowBlur);
  schema.Handler("SetText", &Text::SetText);
  schema.Handler("SetKey", &Text::SetKey);
}

const std::string& Text::GetText() const {
  // A key takes precedence over the plain text.
  if (_key.empty()) return _text;
  const LabelStrings& strings = Get<LabelStrings>();
  // The translation is looked up again only for another key or after a refresh.
  if (_translation.key != _key || _translation.revision != strings._revision) {
    _translation = {_key, strings._revision, strings._source ? strings._source->TextForKey(_key) : ""};
  }
  return _translation.text;
}

void Text::SetText(std::string text) {
  _text = std::move(text);
  // A key left in place would still win in GetText and hide the new text.
  _key.clear();
  // The count rises even when the words are the same; Set then finds the strings equal and keeps
  // the layout.
  ++_wordsChanged;
}

void Text::SetKey(std::string key) {
  _key = std::move(key);
  _text.clear();
  ++_wordsChanged;
}

std::string Text::PlainText() const {
  const MarkedText& marked = Shown().marked;
  std::u32string plain;
  // The text ends at the first character that is not yet revealed, and characters that stand for
  // sprites are left out.
  for (int i = 0; i < std::ssize(marked.characters) && IsVisible(i); ++i) {
    if (marked.styles[i].sprite == CharacterStyle::kNone) plain += marked.characters[i];
  }
  return FromCodePoints(plain);
}

int Text::CharacterCount() const { return static_cast<int>(Shown().marked.characters.size()); }

int Text::LineCount() const { return CharacterCount() == 0 ? 0 : static_cast<int>(Shown().layout.lines.size()); }

bool Text::Fits() const { return Shown().layout.fits; }

std::vector<Rect> Text::LineRects() const {
  const TextLayout& layout = Shown().layout;
  const Vec2 topLeft = TopLeft();
  std::vector<Rect> rects;
  for (const TextLayout::Line& line : layout.lines) {
    // A line counts as soon as its first character is visible, and then with its whole width,
    // however few of its letters are revealed.
    if (line.begin == line.end || !IsVisible(line.firstCharacter) || line.bounds.Size().x <= 0) continue;
    rects.push_back({line.bounds.min + topLeft, line.bounds.max + topLeft});
  }
  return rects;
}

float Text::PreferredWidth() const { return Measure(kWidth, Format(Vec2(TextFormat::kUnlimited))).size.x; }

float Text::PreferredHeight(float width) const {
  TextFormat format = Format({width, TextFormat::kUnlimited});
  // A scale of 1 rules out shrinking, so the height is that of the full font size.
  format.smallestScale = 1;
  const KeptSetting& setting = Measure(kHeight, format);
  return setting.isEmpty ? 0 : setting.size.y;
}

float Text::PreferredHeight() const { return PreferredHeight(GetNode().Size().x); }

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) const {
  const std::optional<Vec2> point = ScreenToLocal(GetNode(), screenPoint);
  if (!point) return std::nullopt;
  const Setting& shown = Shown();
  for (const TextLayout::Glyph& glyph : shown.layout.glyphs) {
    const int link = shown.marked.styles[glyph.character].link;
    // A cell counts from the top left corner, so the point is moved there before the test.
    if (link != CharacterStyle::kNone && glyph.Cell().Contains(*point - TopLeft())) return shown.marked.links[link];
  }
  return std::nullopt;
}

Rect Text::CaretRect(int character) const {
  const Rect caret = Shown().layout.CaretBefore(character);
  return {caret.min + TopLeft(), caret.max + TopLeft()};
}

int Text::CaretAt(Vec2 localPoint) const { return Shown().layout.CaretNearest(localPoint - TopLeft()); }

const Text::KeptSetting& Text::Measure(Purpose purpose, const TextFormat& format) const {
  // Set is called for what it leaves in `_kept`. The next measurement for the same purpose may
  // overwrite the entry this returns.
  Set(purpose, format);
  return _kept[purpose];
}

TextFormat Text::Format(Vec2 box) const {
  // A minimum of 12 for a font size of 24 allows a scale down to 0.5; without a minimum the scale
  // is 1 and the text does not shrink.
  return {.face = font,
          .box = box,
          .alignment = {ShareOf(align), ShareOf(verticalAlign)},
          .wrap = wrap && box.x > 0,  // A label that has no width yet is not a column of letters.
          .ellipsis = ellipsis,
          .smallestScale = minFontSize > 0 ? minFontSize / fontSize : 1,
          .lineSpacing = lineSpacing,
          .letterSpacing = letterSpacing};
}

const Text::Setting& Text::Set(Purpose purpose, const TextFormat& format) const {
  // Whatever bears on the layout has to show in this key. A field left out could change and the
  // old setting would still be returned.
  const SettingKey key{.wordsChanged = _wordsChanged,
                       .labelRefreshes = labelRefreshes,
                       .box = format.box,
                       .smallestScale = format.smallestScale,
                       .font = font,
                       .fontSize = fontSize,
                       .minFontSize = minFontSize,
                       .bold = bold,
                       .italic = italic,
                       .wrap = wrap,
                       .ellipsis = ellipsis,
                       .richText = richText,
                       .align = align,
                       .verticalAlign = verticalAlign,
                       .lineSpacing = lineSpacing,
                       .letterSpacing = letterSpacing};
  std::shared_ptr<const Setting>& kept = _settings[purpose];
  KeptSetting& keptFor = _kept[purpose];
  if (kept && keptFor.key == key) return *kept;
  const std::string& text = GetText();
  const CharacterStyle style{.size = fontSize, .bold = bold, .italic = italic};
  // The key can differ though nothing that matters has, as when SetText is given the same words or
  // other labels are refreshed. Keeping the setting then saves the layout and also its address, by
  // which Draw knows that its triangles still hold.
  if (!kept || kept->format != format || kept->style != style || kept->richText != richText || kept->text != text) {
    MarkedText marked = richText ? ParseMarkup(text, style) : WithoutMarkup(text, style);
    TextLayout layout = LayOutText(marked, format, fontSize, Get<FontLibrary>());
    // A new object is made instead of changing the old one, which `_drawn` may still hold.
    kept = std::make_shared<Setting>(Setting{text, style, richText, format, std::move(marked), std::move(layout)});
  }
  // The key is stored even if the setting was kept, so that the next call returns at the first
  // comparison.
  keptFor = {.key = key, .size = kept->layout.size, .isEmpty = kept->marked.characters.empty()};
  return *kept;
}

const Text::Setting& Text::Shown() const { return Set(kShown, Format(GetNode().Size())); }

Vec2 Text::TopLeft() const {
  const Rect rect = GetNode().LocalRect();
  // The y axis points up, so the top is the greatest y.
  return {rect.min.x, rect.max.y};
}

}  // namespace engine
