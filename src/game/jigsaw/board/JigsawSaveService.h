#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/jigsaw/board/PieceStates.h"

/// The placement of a puzzle's pieces, kept on the device under "PuzzleSave_" + its id.
namespace game {

struct SavedVector {
  float x = 0;
  float y = 0;
  void JsonMembers(auto& json) {
    json("x", x);
    json("y", y);
  }
  bool operator==(const SavedVector&) const = default;
};

struct SavedCell {
  int x = 0;
  int y = 0;
  void JsonMembers(auto& json) {
    json("x", x);
    json("y", y);
  }
  bool operator==(const SavedCell&) const = default;
};

/// One piece outside the tray.
struct PuzzlePieceSaveData {
  /// In the board's own units, from its pivot.
  SavedVector position;
  SavedCell boardLocation;
  /// Overlay or Board.
  PuzzlePieceState state = PuzzlePieceState::None;
  PuzzlePieceDirection direction = PuzzlePieceDirection::Up;

  void JsonMembers(auto& json) {
    json("position", position);
    json("boardLocation", boardLocation);
    json("state", state);
    json("direction", direction);
  }
  bool operator==(const PuzzlePieceSaveData&) const = default;
};

struct SavedGameData {
  std::string puzzleId;
  /// In the board's piece order. A save without the member restores nothing, as an empty one does.
  std::optional<std::vector<PuzzlePieceSaveData>> data;

  void JsonMembers(auto& json) {
    json("puzzleId", puzzleId);
    json("data", data);
  }
};

namespace JigsawSaveService {

inline constexpr const char* kSaveKeyPrefix = "PuzzleSave_";

std::string ToText(const SavedGameData& save);
/// Throws `JsonError` for a text that is not a save, or one with states or directions out of range.
SavedGameData FromText(const std::string& text);

/// Writes the store to disk at once.
void Write(const SavedGameData& save);
bool HaveSaveFile(const std::string& id);
/// Nothing when there is none, or when it is damaged: that is logged, and the puzzle starts afresh.
std::optional<SavedGameData> LoadSavedGameData(const std::string& id);
void DeleteSavedGameData(const std::string& id);

}  // namespace JigsawSaveService
}  // namespace game
