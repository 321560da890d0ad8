#pragma once

#include <vector>

#include "engine/base/Math.h"

/// The rules of play on the board, apart from its scene.
namespace game {

/// The cell whose lower left corner lies nearest to `lowerLeft`: a piece snaps when that is its own cell. At exactly
/// half a cell, the even neighbour wins.
glm::ivec2 NearestCell(engine::Vec2 lowerLeft, engine::Vec2 boardMin, engine::Vec2 cellSize);

/// Whole percent of the cells whose pieces are in place; 100 only when all are.
int PuzzleProgress(int piecesInSpot, int cellCount);

/// A ring that spreads from a freshly snapped piece and passes each placed piece once.
class SnapRipple {
 public:
  struct Target {
    int id;
    engine::Vec2 position;
  };

  /// Distances and speed are in cells, `cell` being the larger side of one.
  SnapRipple(engine::Vec2 origin, std::vector<Target> targets, float cell, float reachInCells, float cellsPerSecond);

  bool IsOver() const { return _radius >= _reach; }
  /// The targets that the ring passes now, before it spreads by one frame; each is passed only once.
  std::vector<int> Step(float frameSeconds);

 private:
  engine::Vec2 _origin;
  std::vector<Target> _targets;
  float _reach;
  float _speed;
  float _radius = 0;
};

}  // namespace game
