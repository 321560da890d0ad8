/*
 * Pins down the edge cases of splitting, number parsing and UTF-8 text handling.
 */
#include "engine/base/Strings.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Strings, SplitKeepsEmptyParts) {
  EXPECT_THAT(Split("a-+-+b-+", "-+"), testing::ElementsAre("a", "", "b", ""));
  EXPECT_THAT(Split("", "#"), testing::ElementsAre(""));
}

TEST(Strings, NumbersMustBeWhole) {
  EXPECT_EQ(ParseInt(" +3\n"), 3);
  EXPECT_EQ(ParseFloat("-1.5"), -1.5f);
  // 2147483648 is one more than a 32-bit int holds, so overflow is refused too.
  for (const char* bad : {"", " ", "3x", "1.5", "+-3", "2147483648", "1 2"}) EXPECT_FALSE(TryParseInt(bad)) << bad;
  for (const char* bad : {"1,5", "nan", "inf"}) EXPECT_THROW(ParseFloat(bad), std::invalid_argument) << bad;
}

TEST(Strings, WorksByCharacter) {
  EXPECT_EQ(Trim("\u00a0 Ёж\u2003"), "Ёж");
  EXPECT_EQ(ToUpper("ёж az"), "ЁЖ AZ");
  EXPECT_EQ(ToLower("ЁЖ AZ"), "ёж az");
  // Two letters of two bytes each, and a stray byte that counts as one character.
  EXPECT_EQ(CharacterCount("ёж\xff"), 3);
}

}  // namespace
}  // namespace engine
