/*
 * Computes, from plain numbers and without touching the scene, the cell nearest to a piece, the
 * percentage in place and the pieces that a spreading ring reaches.
 */
#include "game/jigsaw/board/BoardRules.h"

#include <cmath>

#include "game/jigsaw/board/MaskAtlasLayout.h"

namespace game {

glm::ivec2 NearestCell(engine::Vec2 lowerLeft, engine::Vec2 boardMin, engine::Vec2 cellSize) {
  // With cells 2 wide and the board at 0, x = 3 gives 1.5 and so cell 2, and x = 5 gives 2.5 and
  // also cell 2. The result is not limited to the board.
  const engine::Vec2 cells = (lowerLeft - boardMin) / cellSize;
  return {RoundHalfToEven(cells.x), RoundHalfToEven(cells.y)};
}

int PuzzleProgress(int piecesInSpot, int cellCount) {
  if (cellCount <= 0) return 0;
  // Rounding down keeps 199 of 200 at 99.
  return static_cast<int>(std::floor(static_cast<float>(piecesInSpot) / static_cast<float>(cellCount) * 100.f));
}

SnapRipple::SnapRipple(engine::Vec2 origin, std::vector<Target> targets, float cell, float reachInCells,
                       float cellsPerSecond)
    : _origin(origin), _targets(std::move(targets)), _reach(reachInCells * cell), _speed(cellsPerSecond * cell) {}

std::vector<int> SnapRipple::Step(float frameSeconds) {
  std::vector<int> passed;
  if (IsOver()) return passed;
  // The radius is still 0 in the first step, so nothing passes then, not even a target at the
  // origin.
  std::erase_if(_targets, [&](const Target& target) {
    if (glm::distance(target.position, _origin) >= _radius) return false;
    passed.push_back(target.id);
    return true;
  });
  _radius += frameSeconds * _speed;
  return passed;
}

}  // namespace game
