/*
 * Turns a semicolon-separated sheet into cells and reads characters' emotions from it.
 * SemicolonTable checks the width of the rows as it is built, so later reads can address cells by
 * row and column. CountGroups joins neighbouring rows of one name into packed strings, and
 * PlaceSprites writes sprite names into the NPC lists. A row of the wrong width or a bad index
 * ends in an exception that names the line, counted from 1.
 */
#include "game/story/scene/LevelTableImport.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/Strings.h"
#include "game/story/controller/LevelTable.h"

namespace game {

SemicolonTable::SemicolonTable(std::string_view text, int width) : _width(width) {
  std::vector<std::string> lines = engine::Split(text, "\n");
  // A final line break leaves one empty piece, which is no row. Another blank line counts as a row
  // of one cell and fails the check below unless the width is 1.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  for (size_t line = 0; line < lines.size(); ++line) {
    std::string_view row = lines[line];
    if (row.ends_with('\r')) row.remove_suffix(1);
    std::vector<std::string> cells = engine::Split(row, ";");
    if (static_cast<int>(cells.size()) != width) {
      throw std::invalid_argument(
          fmt::format("line {} of the table has {} cells, not {}", line + 1, cells.size(), width));
    }
    _cells.insert(_cells.end(), std::make_move_iterator(cells.begin()), std::make_move_iterator(cells.end()));
  }
}

const std::string& SemicolonTable::At(int row, int column) const {
  // Cells lie in one list: row 2, column 1 of a table 4 wide is cell 9. Without this check column
  // 4 of row 0 would quietly read row 1.
  if (column < 0 || column >= _width) throw std::out_of_range(fmt::format("the table has no column {}", column));
  return _cells.at(static_cast<size_t>(row) * _width + column);
}

namespace emotion_sheet {
namespace {

/// Rows at the end that `CountGroups` does not read.
constexpr int kUncountedRows = 2;

int ParseIndex(const SemicolonTable& sheet, int row, int column) {
  const std::optional<int> number = engine::TryParseInt(sheet.At(row, column));
  if (!number) {
    throw std::invalid_argument(
        fmt::format("line {} of the table: \"{}\" is not a number", row + 1, sheet.At(row, column)));
  }
  return *number;
}

}  // namespace

Groups CountGroups(const SemicolonTable& sheet) {
  Groups groups;
  const int first = kHeadingRows;
  const int last = sheet.Rows() - 1 - kUncountedRows;
  int rowsInGroup = 0;
  const auto appendNames = [&](int row) {
    groups.names += sheet.At(row, kName) + "!";
    groups.englishNames += sheet.At(row, kEnglishName) + "!";
    groups.fileNames += sheet.At(row, kFileName) + "!";
  };
  const auto closeGroup = [&] {
    ++groups.count;
    groups.rowCounts += fmt::format("{}-", ++rowsInGroup);
    rowsInGroup = 0;
  };
  // `rowsInGroup` counts only the repeats of a name, hence the one added on closing. Names A, A,
  // A, B, B give the counts "3-2-" and the names "A!B!", which make 2 groups.
  for (int row = first; row <= last; ++row) {
    const bool sameName = sheet.At(row, kName) == sheet.At(row - 1, kName);
    if (row != first && !sameName) {
      closeGroup();
      appendNames(row);
    }
    if (sameName) ++rowsInGroup;
    if (row == last) closeGroup();
    if (row == first) appendNames(row);
  }
  groups.count = static_cast<int>(engine::Split(groups.names, "!").size()) - 1;
  return groups;
}

std::vector<Placed> PlaceSprites(const SemicolonTable& sheet, std::vector<SpritesEmociiNpc>& npcs) {
  std::vector<Placed> placed;
  for (int row = kHeadingRows; row < sheet.Rows(); ++row) {
    const int npc = ParseIndex(sheet, row, kNpc);
    const int emotion = ParseIndex(sheet, row, kEmotion);
    if (npc < 0 || npc >= static_cast<int>(npcs.size())) {
      throw std::out_of_range(fmt::format("line {} of the table: there is no NPC {} of {}", row + 1, npc, npcs.size()));
    }
    std::vector<std::string>& sprites = npcs[npc].spritesEmociiNPC;
    if (emotion < 0 || emotion >= static_cast<int>(sprites.size())) {
      throw std::out_of_range(
          fmt::format("line {} of the table: NPC {} has no emotion {} of {}", row + 1, npc, emotion, sprites.size()));
    }
    // Rows are written as they are read, the two that CountGroups skips included. Of two rows for
    // one place the later wins, though both are in the result, and an exception leaves the earlier
    // rows written.
    sprites[emotion] = sheet.At(row, kSpriteName);
    placed.push_back({npc, emotion, sprites[emotion]});
  }
  return placed;
}

}  // namespace emotion_sheet
}  // namespace game
