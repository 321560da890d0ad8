/*
 * Tests how marked-up text becomes styled characters and how these are set into lines. Parsing is
 * checked alone first; the layout tests then go through one helper that parses and lays out with
 * real fonts. Boxes are mostly sized by measuring another piece of text with the same helper, so
 * those expectations do not depend on the font's exact widths. Positions count code points, not
 * bytes, which matters for the Cyrillic samples.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/base/Strings.h"

namespace engine {
namespace {

constexpr CharacterStyle kStyle{.size = 40};

TEST(Markup, LeavesOnlyWhatThePlayerReads) {
  // Known tags vanish, even unclosed, stray or cut off at the end of the text, while anything that
  // is no valid tag stays readable. An invalid UTF-8 byte becomes the replacement character.
  const std::pair<const char*, const char*> cases[] = {{"<b>Да</b><br>нет", "Да\nнет"},
                                                       {"half <color=#f2", "half "},
                                                       {"<#7f7fe5>short</color> <#1 fan>", "short <#1 fan>"},
                                                       {"<i>open", "open"},
                                                       {"stray</b>", "stray"},
                                                       {"1 < 2 > 0", "1 < 2 > 0"},
                                                       {"<3", "<3"},
                                                       {"<size=huge>x", "<size=huge>x"},
                                                       {"<", "<"},
                                                       {"a\xff", "a\uFFFD"}};
  for (const auto& [text, plain] : cases) EXPECT_EQ(FromCodePoints(ParseMarkup(text, kStyle).characters), plain);
}

TEST(Markup, TagsNestAndMayCloseOutOfOrder) {
  const MarkedText text = ParseMarkup(R"(<size=50%><b>a<link="x"><size=+2>b</b></size>c</link></size>d)", kStyle);
  ASSERT_EQ(text.styles.size(), 4u);
  EXPECT_EQ(text.styles[0], (CharacterStyle{.size = 20, .bold = true}));
  // The relative size builds on the base 40, not on the surrounding 20, so +2 gives 42.
  EXPECT_EQ(text.styles[1], (CharacterStyle{.size = 42, .bold = true, .link = 0}));
  // Closing bold inside the inner size ends it for good, while closing that size returns to 50%,
  // which is 20.
  EXPECT_EQ(text.styles[2], (CharacterStyle{.size = 20, .link = 0}));
  EXPECT_EQ(text.styles[3], kStyle);
  EXPECT_EQ(text.links, std::vector<std::string>{"x"});
}

class TextLayoutTest : public testing::Test {
 protected:
  TextLayout Set(std::string_view text, const TextFormat& format = {}) {
    return LayOutText(ParseMarkup(text, kStyle), format, kStyle.size, _fonts);
  }

 private:
  FontLibrary _fonts;
};

TEST_F(TextLayoutTest, WrapsBetweenWordsAndSplitsOnlyAWordThatCannotFit) {
  const float width = Set("один два").size.x;
  EXPECT_EQ(Set("один два", {.box = {width, 500}}).lines.size(), 1u);
  // The box is exactly as wide as the first two words, so the third begins at 4 + 1 + 3 + 1 = 9.
  EXPECT_EQ(Set("один два три", {.box = {width, 500}}).lines.at(1).firstCharacter, 9);
  // The dash does not fit and may not begin a line, so the word before it moves down with it, to
  // index 5.
  EXPECT_EQ(Set("один два — три", {.box = {width, 500}}).lines.at(1).firstCharacter, 5);
  // No letter fits a width of 1, yet each line must take one, which gives four lines.
  EXPECT_EQ(Set("один", {.box = {1, 500}}).lines.size(), 4u);
}

TEST_F(TextLayoutTest, AShortHyphenatedWordStaysWhole) {
  // Each box holds the text up to and with the hyphen; a word with a short part moves down whole.
  const std::pair<const char*, int> cases[] = {
      {"сделайте что-то", 9}, {"please e-mail", 7}, {"пришли из-за", 7}, {"a well-known", 7}};
  for (const auto& [text, secondLine] : cases) {
    const std::u32string characters = ToCodePoints(text);
    const std::string upToHyphen = FromCodePoints(characters.substr(0, characters.find(U'-') + 1));
    // The box would allow a break after the hyphen. Only "well-known" takes it, with its second
    // line at 7, just past the hyphen; the others break at the space.
    const TextLayout layout = Set(text, {.box = {Set(upToHyphen).size.x, 500}});
    ASSERT_EQ(layout.lines.size(), 2u) << text;
    EXPECT_EQ(layout.lines.at(1).firstCharacter, secondLine) << text;
  }
}

TEST_F(TextLayoutTest, AZeroWidthSpaceLetsALineBreakWithoutAGap) {
  // A path with one after each separator, as the game shows one; no break would be allowed between "/" and "0".
  const char* path = "/\u200Bsaves/\u200B0/\u200Bbeacon_light.png";
  const TextLayout whole = Set(path);
  EXPECT_EQ(whole.size.x, Set("/saves/0/beacon_light.png").size.x);

  const TextLayout wrapped = Set(path, {.box = {Set("/saves/").size.x + 1, 500}});
  ASSERT_GE(wrapped.lines.size(), 2u);
  // Both zero-width spaces count as characters: seven visible ones and two of these come before
  // the 0.
  EXPECT_EQ(wrapped.lines.at(1).firstCharacter, 9) << "the second line begins with the 0";
  EXPECT_EQ(wrapped.lines.at(0).bounds.Size().x, Set("/saves/").size.x);
}

TEST_F(TextLayoutTest, ShrinksOrCutsWhatDoesNotFit) {
  const char* text = "The thirteenth hour belongs to the circus";
  EXPECT_FALSE(Set(text, {.box = {300, 100}}).fits);

  const TextLayout shrunk = Set(text, {.box = {300, 100}, .smallestScale = 0.25f});
  EXPECT_TRUE(shrunk.fits);
  // The allowed scale would go down to 10, so this checks that the text shrinks no further than it
  // needs to.
  EXPECT_GT(shrunk.glyphs.front().size, 25);

  const TextLayout cut = Set(text, {.box = {300, 100}, .ellipsis = true});
  EXPECT_EQ(cut.lines.size(), 2u);
  EXPECT_LE(cut.size.x, 300);
  EXPECT_EQ(cut.glyphs.back().id, Set("…").glyphs.front().id);
}

TEST_F(TextLayoutTest, FindsEveryCaretPositionAgain) {
  const TextLayout layout = Set("Имя\nfi\n", {.box = {400, 400}, .alignment = {0.5f, 0.5f}});
  // Seven characters have eight caret positions, the last on the empty line after the final break.
  // Asking at the centre of each caret must give back its own index.
  for (int i = 0; i <= 7; ++i) EXPECT_EQ(layout.CaretNearest(layout.CaretBefore(i).Center()), i);
  EXPECT_EQ(Set("").CaretNearest({5, 5}), 0);
}

}  // namespace
}  // namespace engine
