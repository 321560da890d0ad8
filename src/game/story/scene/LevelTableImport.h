#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct SpritesEmociiNpc;

/// A spreadsheet exported as text with ";" between cells, one row a line.
class SemicolonTable {
 public:
  /// Refuses, naming the first such line, a table with a line of another width: it would shift every later row.
  /// A "\r" before a line break is dropped, and so is the empty line after the last break.
  SemicolonTable(std::string_view text, int width);

  int Rows() const { return static_cast<int>(_cells.size()) / _width; }
  /// Throws for a cell outside the table.
  const std::string& At(int row, int column) const;

 private:
  std::vector<std::string> _cells;
  int _width;
};

/// The level-table sheet of NPC emotions: three rows of headings, then one row an emotion.
namespace emotion_sheet {

inline constexpr int kWidth = 9;
inline constexpr int kHeadingRows = 3;
inline constexpr int kName = 0;  ///< Rows of one NPC follow one another under one name.
inline constexpr int kEnglishName = 1;
inline constexpr int kFileName = 3;  ///< Of the NPC's figure.
inline constexpr int kEmotion = 5;   ///< Index in the NPC's emotion list.
inline constexpr int kNpc = 6;       ///< Index in the level table's NPC list.
inline constexpr int kSpriteName = 8;

/// The NPCs of a sheet, in order, as the import tool sums them up.
struct Groups {
  std::string rowCounts;     ///< Each group's count of rows, each followed by "-".
  std::string names;         ///< Each group's name, each followed by "!".
  std::string englishNames;  ///< Likewise.
  std::string fileNames;     ///< Likewise.
  int count = 0;
};

/// Reads the rows from the first after the headings to the third from the end: the last two are left out.
Groups CountGroups(const SemicolonTable& sheet);

/// One row written into the NPC emotion list.
struct Placed {
  int npc;
  int emotion;
  std::string sprite;
};

/// Writes each row's sprite name into the lists, in order. A row whose numbers do not parse, or fall outside the
/// lists, throws, naming its line; the rows before it stay written.
std::vector<Placed> PlaceSprites(const SemicolonTable& sheet, std::vector<SpritesEmociiNpc>& npcs);

}  // namespace emotion_sheet
}  // namespace game
