#pragma once

#include <array>
#include <memory>
#include <span>

#include "game/jigsaw/board/PuzzleData.h"

/// Cuts a board: every inner edge gets a preset shape chosen by a seeded generator, shared by the two cells it parts.
namespace game::PuzzleFactory {

/// The four cell-frame versions of a shape that runs from (0, 0) to (1, 0): index k is side k of a cell (top, right,
/// bottom, left), each running clockwise, with a bump towards +y pointing out of the cell.
std::array<Edge, 4> BuildEdgeRotations(const Edge& edge);
/// The step to the cell across that side.
glm::ivec2 DirectionFromEdgeIndex(int edgeIndex);
/// The same side, seen from the cell across it.
inline int EdgeIndexInversed(int edgeIndex) { return (edgeIndex + 2) % 4; }

/// Null for zero rows or columns. Without presets every side is straight. The same seed and presets give the same cut.
std::shared_ptr<game::PuzzleData> FromEdgePresets(int rows, int columns, std::span<const Edge> edges, int seed,
                                                  const std::string& puzzleId);
std::shared_ptr<game::PuzzleData> FromPuzzleSettings(const game::PuzzleSettings& settings, int seed,
                                                     const std::string& puzzleId);
PuzzleDataPackage ToPuzzleDataPackage(const PuzzleSettingsPackage& package);

}  // namespace game::PuzzleFactory
