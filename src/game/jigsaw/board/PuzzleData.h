#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Asset.h"
#include "game/jigsaw/board/PuzzleGeometry.h"
#include "game/jigsaw/service/PuzzleInfo.h"

namespace game {

/// The cut of one board. Polygon i is the cell (i mod columns, i div columns).
struct PuzzleData {
  std::vector<Polygon> polygons;
  int rows = 0;
  int columns = 0;
  /// The puzzle's bundle id; saves and texts are keyed on it.
  std::string puzzleId;
};

struct PuzzleDataPackage {
  std::shared_ptr<engine::Sprite> puzzleTexture;
  std::shared_ptr<game::PuzzleData> puzzleData;
};

/// An authored edge shape, for presets kept apart from the puzzles that use them.
class EdgeObject : public engine::Asset {
 public:
  static void Describe(engine::Schema<EdgeObject>& schema);

  Edge edge;
};

/// Why a puzzle cannot be dealt, or nothing when it can. Zero rows or columns give no cells, and a cell more than
/// eight times wider than high does not fit a mask tile.
std::optional<std::string> WhyUnplayable(const PuzzleSettingsPackage& package);

}  // namespace game
