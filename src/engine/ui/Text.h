#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/TreeChanges.h"
#include "engine/text/Typeface.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;
struct TextFormat;

/// Gives labels the texts of their string keys, in the current language.
class IStringSource {
 public:
  virtual ~IStringSource() = default;
  virtual std::string TextForKey(const std::string& key) = 0;
};

/// The link between labels and the game's strings; the run's own is `Get<LabelStrings>()`.
class LabelStrings {
 public:
  /// Set null before the source dies. Without a source, labels with a key are empty.
  void SetSource(IStringSource* source);
  /// Makes every label ask again: after a change of language or a newly loaded table.
  void Refresh();

 private:
  friend class Text;
  IStringSource* _source = nullptr;
  int _revision = 0;
};

enum class TextAlign { Left, Center, Right };
constexpr auto EnumNames(TextAlign) { return std::array{"left", "center", "right"}; }
enum class TextVerticalAlign { Top, Middle, Bottom };
constexpr auto EnumNames(TextVerticalAlign) { return std::array{"top", "middle", "bottom"}; }

/// A label; text/Markup.h lists its tags. Its measurements are right at once, also while it is switched off.
/// Character counts and indexes leave the tags out.
class Text : public Graphic {
 public:
  static constexpr int kAllCharacters = -1;

  static void Describe(Schema<Text>& schema);

  /// With its tags.
  const std::string& GetText() const;
  /// Also ends the binding to a key.
  void SetText(std::string text);
  /// Shows that string, in whatever language is current.
  void SetKey(std::string key);
  const std::string& Key() const { return _key; }
  /// What the player can read: no tags, and only the visible characters.
  std::string PlainText() const;

  int CharacterCount() const;
  /// At the node's present width; 0 for an empty text.
  int LineCount() const;
  /// False when the text is cut or reaches out of its rectangle.
  bool Fits() const;
  /// Where the lines that are drawn lie, in the node's own space: each as wide as its words, without the white space
  /// at its end. A line that typing has not reached yet is left out.
  std::vector<Rect> LineRects() const;
  /// Without wrapping.
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  /// At the node's present width.
  float PreferredHeight() const;

  /// The id of the link under a screen point.
  std::optional<std::string> LinkAt(Vec2 screenPoint) const;
  /// The caret's place before a character, in the node's own space; it has no width.
  Rect CaretRect(int character) const;
  /// The caret position nearest to a point in the node's own space.
  int CaretAt(Vec2 localPoint) const;

  void Draw(const Painter& painter) const override;
  bool DrawsAsBefore(const Painter& painter) const override;
  void OnFieldsChanged() override { ++_wordsChanged; }

  Typeface font = Typeface::Sans;
  float fontSize = 32;
  /// Above zero, the text shrinks as far as this to fit its rectangle.
  float minFontSize = 0;
  bool bold = false;
  bool italic = false;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = true;
  /// Ends with "…" where it would leave its rectangle.
  bool ellipsis = false;
  bool richText = true;
  float lineSpacing = 1;
  /// In ems.
  float letterSpacing = 0;
  /// For typing: the rest keeps its place but is not drawn.
  int visibleCharacters = kAllCharacters;
  /// What `<sprite=0>`, `<sprite=1>`... show.
  std::vector<std::shared_ptr<Sprite>> sprites;

  /// Outline and shadow blur together reach at most an eighth of the font size.
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};
  Color shadowColor{0, 0, 0, 0};
  Vec2 shadowOffset{0, -2};
  float shadowBlur = 3;

 private:
  /// A layout with all that it was made from.
  struct Setting;
  /// The triangles that it drew last, with all that they were made from. The record is kept in the text itself,
  /// which a still frame reads anyway; only the triangles have memory of their own.
  struct Drawn {
    struct From {
      /// Nothing for a painter whose drawing depends on more than this: one with a modifier.
      static std::optional<From> Of(const Text& text, const Painter& painter);

      bool operator==(const From&) const = default;

      PainterSettings painter;
      const Setting* setting = nullptr;
      Vec2 topLeft{0};
      Color color;
      float outlineWidth = 0;
      Color outlineColor;
      Color shadowColor;
      Vec2 shadowOffset{0};
      float shadowBlur = 0;
      int visibleCharacters = 0;
    };

    bool IsFrom(const std::optional<From>& now, const Text& text) const;

    From from;
    std::vector<std::shared_ptr<Sprite>> sprites;
    /// Keeps the setting's address from going to another.
    std::shared_ptr<const Setting> setting;
    std::shared_ptr<DrawList> list;
    /// False while it is being drawn, lest a drawing that fails half-way count as done.
    bool isWhole = false;
    /// While the trees are as they were when it drew, so is the node's size, and a still frame need not read it.
    TreeCounts at;
    Vec2 size{0};
  };
  enum Purpose { kShown, kWidth, kHeight, kPurposeCount };
  /// All that a setting is made from, as it stood when the setting was last found to hold. While it stands so, the
  /// setting holds too, which a still frame then learns without reading the setting itself.
  struct SettingKey {
    std::uint64_t wordsChanged;
    std::uint64_t labelRefreshes;
    Vec2 box;
    float smallestScale;
    Typeface font;
    float fontSize;
    float minFontSize;
    bool bold;
    bool italic;
    bool wrap;
    bool ellipsis;
    bool richText;
    TextAlign align;
    TextVerticalAlign verticalAlign;
    float lineSpacing;
    float letterSpacing;
    bool operator==(const SettingKey&) const = default;
  };
  /// What a setting was found for, and the two things that layouts ask of it, kept beside its key: a still layout that
  /// asks every frame then reads the label alone, not the setting too.
  struct KeptSetting {
    std::optional<SettingKey> key;
    Vec2 size{0};
    bool isEmpty = true;
  };

  bool IsVisible(int character) const { return visibleCharacters < 0 || character < visibleCharacters; }
  TextFormat Format(Vec2 box) const;
  const Setting& Set(Purpose purpose, const TextFormat& format) const;
  /// The same setting's `KeptSetting`, for what is asked of it most.
  const KeptSetting& Measure(Purpose purpose, const TextFormat& format) const;
  const Setting& Shown() const;
  Vec2 TopLeft() const;
  void DrawText(const Painter& painter) const;
  /// `colorOf` gives the colour of a layer from that of the letter.
  void DrawGlyphs(const Painter& painter, float grow, float blur, const std::function<Color(Color)>& colorOf) const;
  void DrawDecorations(const Painter& painter) const;
  Color ColorAt(const Setting& shown, int character) const;

  std::string _text;
  std::string _key;
  /// Counts the changes of either, so that a still label need not compare its words with those that it was set in.
  std::uint64_t _wordsChanged = 0;

  struct Translation {
    std::string key;
    int revision = -1;
    std::string text;
  };
  mutable Translation _translation;
  mutable std::array<std::shared_ptr<const Setting>, kPurposeCount> _settings;
  mutable std::array<KeptSetting, kPurposeCount> _kept;
  mutable Drawn _drawn;
};

}  // namespace engine
