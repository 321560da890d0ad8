/*
 * Cuts a board by visiting the sides of all cells in a seeded random order. Outer sides become
 * straight; an inner side takes a random preset, or a copy of the neighbour's side if that one was
 * cut first. The cells collect in a map sorted by row and then column, which gives the polygons
 * their numbering. The visiting order and the preset choices draw on one generator, so adding,
 * removing or moving a draw changes the cut that a seed gives.
 */
#include "game/jigsaw/board/PuzzleFactory.h"

#include <chrono>
#include <map>
#include <numeric>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace game::PuzzleFactory {
namespace {

bool EdgeHaveNeighbour(glm::ivec2 location, int edgeIndex, int rows, int columns) {
  switch (edgeIndex) {
    case 0:
      return location.y < rows - 1;
    case 1:
      return location.x < columns - 1;
    case 2:
      return location.y > 0;
    default:
      return location.x > 0;
  }
}

/// Orders the slots with the cut's own generator. (A sort whose comparison answers at random is undefined.)
void Shuffle(std::vector<int>& slots, engine::Random& random) {
  for (int i = static_cast<int>(slots.size()) - 1; i > 0; --i) std::swap(slots[i], slots[random.Int(0, i + 1)]);
}

// Row first, then column, so that walking the map yields polygon i for cell (i mod columns, i div
// columns).
struct LocationOrder {
  bool operator()(glm::ivec2 a, glm::ivec2 b) const { return a.y != b.y ? a.y < b.y : a.x < b.x; }
};

}  // namespace

std::array<Edge, 4> BuildEdgeRotations(const Edge& edge) {
  Edge top = edge;
  // Centres the cell on the origin: the shape now runs from (-0.5, 0.5) to (0.5, 0.5), and quarter
  // turns carry it onto the other sides.
  PuzzleTools::Move(top, {-0.5f, 0.5f});
  std::array<Edge, 4> rotations{top, top, top, top};
  for (int side = 1; side < 4; ++side) PuzzleTools::Rotate(rotations[side], -90.f * static_cast<float>(side));
  return rotations;
}

glm::ivec2 DirectionFromEdgeIndex(int edgeIndex) {
  switch (edgeIndex) {
    case 0:
      return {0, 1};
    case 1:
      return {1, 0};
    case 2:
      return {0, -1};
    default:
      return {-1, 0};
  }
}

std::shared_ptr<PuzzleData> FromEdgePresets(int rows, int columns, std::span<const Edge> edges, int seed,
                                            const std::string& puzzleId) {
  if (rows <= 0 || columns <= 0) return nullptr;
  const auto started = std::chrono::steady_clock::now();
  // Never empty, so the random choice below has at least one preset to pick.
  const std::vector<Edge> presets =
      edges.empty() ? std::vector{PuzzleTools::FlatEdge()} : std::vector<Edge>(edges.begin(), edges.end());
  // Going through 32 unsigned bits keeps a negative seed from being sign-extended: -1 becomes
  // 4294967295.
  engine::Random random(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)));
  const std::array<Edge, 4> flatRotations = BuildEdgeRotations(PuzzleTools::FlatEdge());
  std::vector<std::array<Edge, 4>> presetRotations;
  presetRotations.reserve(presets.size());
  for (const Edge& preset : presets) presetRotations.push_back(BuildEdgeRotations(preset));

  std::vector<int> slots(static_cast<size_t>(rows) * columns * 4);
  std::iota(slots.begin(), slots.end(), 0);
  Shuffle(slots, random);

  std::map<glm::ivec2, Polygon, LocationOrder> cells;
  for (const int slot : slots) {
    // Four slots a cell: with 5 columns, slot 30 is side 2 of cell 7, at (2, 1).
    const int cell = slot / 4;
    const int side = slot % 4;
    const glm::ivec2 location(cell % columns, cell / columns);
    // Finds the polygon if another of its sides came earlier, and otherwise adds one with its
    // location set.
    Polygon& polygon = cells.try_emplace(location, Polygon{.location = location}).first->second;
    if (!EdgeHaveNeighbour(location, side, rows, columns)) {
      polygon.edges[side] = flatRotations[side];
      continue;
    }
    const glm::ivec2 step = DirectionFromEdgeIndex(side);
    const auto neighbour = cells.find(location + step);
    if (neighbour != cells.end() && neighbour->second.edges[EdgeIndexInversed(side)].IsSet()) {
      Edge shared = neighbour->second.edges[EdgeIndexInversed(side)];
      // From the neighbour's frame to this one: its left side at x -0.5, moved by the step (1, 0),
      // falls on this cell's right side at 0.5.
      PuzzleTools::Move(shared, glm::vec2(step));
      // Both outlines run clockwise and so pass their common side in opposite directions.
      PuzzleTools::ReverseOrder(shared);
      polygon.edges[side] = std::move(shared);
    } else {
      polygon.edges[side] = presetRotations[random.Int(0, static_cast<int>(presets.size()))][side];
    }
  }

  auto data = std::make_shared<PuzzleData>(PuzzleData{.rows = rows, .columns = columns, .puzzleId = puzzleId});
  data->polygons.reserve(cells.size());
  for (auto& [location, polygon] : cells) data->polygons.push_back(std::move(polygon));
  const auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);
  engine::Log(engine::LogLevel::Debug, fmt::format("Generated puzzle data from settings in {} ms", elapsed.count()));
  return data;
}

std::shared_ptr<PuzzleData> FromPuzzleSettings(const PuzzleSettings& settings, int seed, const std::string& puzzleId) {
  return FromEdgePresets(settings.rows, settings.columns, settings.edgeOptions, seed, puzzleId);
}

PuzzleDataPackage ToPuzzleDataPackage(const PuzzleSettingsPackage& package) {
  // Zero rows or columns leave puzzleData null here, which Puzzle::Initialize answers by throwing.
  return {.puzzleTexture = package.puzzleTexture,
          .puzzleData = FromPuzzleSettings(package.puzzleSettings, package.seed, package.puzzleId)};
}

}  // namespace game::PuzzleFactory
