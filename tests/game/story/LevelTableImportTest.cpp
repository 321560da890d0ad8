/*
 * Checks the reading of a semicolon-separated emotion sheet: splitting it into cells, counting
 * groups of names and placing sprites. Sheet builds the text in memory, and SemicolonTable turns
 * it into the cells that CountGroups and PlaceSprites read.
 */
#include "game/story/scene/LevelTableImport.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/story/controller/LevelTable.h"

namespace game {
namespace {

using testing::HasSubstr;

/// Three rows of headings, then one line for each name, then what the caller appends.
std::string Sheet(const std::vector<std::string>& names, const std::string& tail = "") {
  std::string text = "Имя;Name;;File;;Emotion;NPC;;Sprite\r\n;;;;;;;;\r\n;;;;;;;;\r\n";
  for (size_t row = 0; row < names.size(); ++row) {
    // The emotion number is the row index across all names and the NPC is 0, so {"A", "B"} gives
    // A_0.png and B_1.png.
    text += fmt::format("{0};{0}-en;;{0}.png;;{1};0;;{0}_{1}.png\r\n", names[row], row);
  }
  return text + tail;
}

TEST(LevelTableImport, GroupsConsecutiveNamesAndLeavesTheLastTwoRowsUncounted) {
  struct Case {
    std::vector<std::string> names;
    std::string counts, groupNames;
    int groups;
  };
  // In the first case seven rows follow the headings; without the last two, three X and two Y
  // remain, hence "3-2-".
  const Case cases[] = {
      {{"X", "X", "X", "Y", "Y", "tail", "tail"}, "3-2-", "X!Y!", 2},
      {{"Y", "Y", "Z", "tail", "tail"}, "2-1-", "Y!Z!", 2},
      {{"A", "B"}, "", "", 0},  // Five rows: none is read.
      {{"Кристина", "tail", "tail"}, "1-", "Кристина!", 1},
  };
  for (const Case& one : cases) {
    const emotion_sheet::Groups groups = emotion_sheet::CountGroups(SemicolonTable(Sheet(one.names), 9));
    EXPECT_EQ(groups.rowCounts, one.counts) << one.groupNames;
    EXPECT_EQ(groups.names, one.groupNames);
    EXPECT_EQ(groups.count, one.groups);
  }
  const auto groups = emotion_sheet::CountGroups(SemicolonTable(Sheet({"X", "Y", "t", "t"}), 9));
  EXPECT_EQ(groups.englishNames, "X-en!Y-en!");
  EXPECT_EQ(groups.fileNames, "X.png!Y.png!");
}

TEST(LevelTableImport, WritesEachRowsSpriteIntoItsNpcsListAndStopsAtABadRow) {
  std::vector<SpritesEmociiNpc> npcs(2);
  npcs[0].Razmer();
  EXPECT_EQ(npcs[0].spritesEmociiNPC.size(), 20U);
  EXPECT_EQ(npcs[0].spritesEmociiNPC[19], "Neitralno.png");

  // Unlike CountGroups, this takes the last two rows as well.
  EXPECT_EQ(emotion_sheet::PlaceSprites(SemicolonTable(Sheet({"A", "B"}), 9), npcs).size(), 2U);
  EXPECT_EQ(npcs[0].spritesEmociiNPC[0], "A_0.png");
  EXPECT_EQ(npcs[0].spritesEmociiNPC[1], "B_1.png");

  const std::string tooFar = Sheet({"C"}) + "D;D;;D.png;;4;1;;D_4.png\n";
  try {
    emotion_sheet::PlaceSprites(SemicolonTable(tooFar, 9), npcs);
    ADD_FAILURE() << "NPC 1 has no emotion 4";
  } catch (const std::out_of_range& error) {
    EXPECT_THAT(error.what(), HasSubstr("line 5"));
  }
  EXPECT_EQ(npcs[0].spritesEmociiNPC[0], "C_0.png");
  EXPECT_THROW(emotion_sheet::PlaceSprites(SemicolonTable(Sheet({}, "F;F;;F.png;;two;0;;F.png\n"), 9), npcs),
               std::invalid_argument);
}

TEST(LevelTableImport, RefusesATableWithALineOfAnotherWidthAndNamesIt) {
  try {
    const SemicolonTable table(Sheet({"A"}) + "B;B;;B.png;;1;0;B_1.png\r\n", 9);
    ADD_FAILURE() << "a row of 8 cells was taken";
  } catch (const std::invalid_argument& error) {
    EXPECT_THAT(error.what(), HasSubstr("line 5 of the table has 8 cells"));
  }
  // The carriage return does not end up in the cell "b", and a last line without a line break
  // still counts as a row.
  const SemicolonTable table("a;b\r\nc;d", 2);
  EXPECT_EQ(table.Rows(), 2);
  EXPECT_EQ(table.At(0, 1), "b");
  EXPECT_EQ(table.At(1, 1), "d");
  EXPECT_THROW((void)table.At(2, 0), std::out_of_range);
}

}  // namespace
}  // namespace game
