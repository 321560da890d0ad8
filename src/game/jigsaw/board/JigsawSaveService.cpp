/*
 * Keeps the placement of each puzzle as JSON text in the device preferences, under one key per
 * puzzle. Write turns the record into text and stores it; LoadSavedGameData looks for the key and
 * has FromText parse and check the text. FromText throws at the first bad piece, and
 * LoadSavedGameData turns that into an empty result.
 */
#include "game/jigsaw/board/JigsawSaveService.h"

#include <set>

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "game/core/JsonUtils.h"

namespace game::JigsawSaveService {
namespace {

std::string KeyOf(const std::string& id) { return kSaveKeyPrefix + id; }

}  // namespace

std::string ToText(const SavedGameData& save) { return JsonUtils::ToJson(save); }

SavedGameData FromText(const std::string& text) {
  auto save = JsonUtils::Parse<SavedGameData>(text, JsonReading::kStrict);
  std::set<std::pair<int, int>> cells;
  // A save without `data` is checked as an empty list and returned as it is, still without the
  // member.
  for (const PuzzlePieceSaveData& piece : save.data.value_or(std::vector<PuzzlePieceSaveData>{})) {
    const int state = static_cast<int>(piece.state);
    const int direction = static_cast<int>(piece.direction);
    // An enum read from a number can hold any value, so the ranges are tested here. One piece with
    // state 3 or direction 4 rejects the whole save, not just that piece.
    if (state < 1 || state > 2 || direction < 0 || direction > 3) {
      throw JsonError("a saved piece has the state " + std::to_string(state) + " and the direction " +
                      std::to_string(direction));
    }
    // Each cell has one piece: a cell listed twice would be counted twice, and finish a board with a piece loose.
    if (!cells.emplace(piece.boardLocation.x, piece.boardLocation.y).second) {
      throw JsonError("the cell " + std::to_string(piece.boardLocation.x) + ", " +
                      std::to_string(piece.boardLocation.y) + " is saved twice");
    }
  }
  return save;
}

void Write(const SavedGameData& save) {
  engine::Prefs().SetString(KeyOf(save.puzzleId), ToText(save));
  engine::Prefs().Save();
  engine::Log(engine::LogLevel::Debug, "Saved puzzle progress " + save.puzzleId);
}

bool HaveSaveFile(const std::string& id) { return engine::Prefs().HasKey(KeyOf(id)); }

std::optional<SavedGameData> LoadSavedGameData(const std::string& id) {
  if (!HaveSaveFile(id)) return std::nullopt;
  try {
    // Damaged text stays in the store, so each load fails and logs again until Write replaces it
    // or DeleteSavedGameData removes it.
    return FromText(engine::Prefs().GetString(KeyOf(id)));
  } catch (const JsonError& error) {
    engine::LogError("The saved board of puzzle {} is damaged and is not restored: {}", id, error.what());
    return std::nullopt;
  }
}

void DeleteSavedGameData(const std::string& id) {
  // With nothing stored, the write to disk is spared.
  if (!HaveSaveFile(id)) return;
  engine::Prefs().DeleteKey(KeyOf(id));
  engine::Prefs().Save();
}

}  // namespace game::JigsawSaveService
