#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kHalfCovered = 128;

/// For every row of the shape and every column of the field: how far along the row the nearest pixel on the other
/// side of the edge lies. Positive inside the shape.
class RowDistances {
 public:
  RowDistances(const Bitmap& shape, glm::ivec2 fieldSize, int step, int reach)
      : _step(step),
        _limit(step * reach),
        _height(fieldSize.y * step + 2 * _limit),
        _distances(static_cast<size_t>(fieldSize.x) * _height, -_limit - 1) {
    for (int y = 0; y < shape.size.y; ++y) MeasureRow(shape, y, fieldSize.x);
  }

  /// The signed distance to the edge at a pixel of the field, as a share of the reach.
  float At(int x, int y) const {
    const int* const here = &_distances[Index(x, y * _step + _step / 2)];
    const int side = *here > 0 ? 1 : -1;
    int best = *here * *here;
    for (int rows = 1; rows <= _limit && rows * rows < best; ++rows) {
      const int along = std::min(here[rows] * side, here[-rows] * side);
      best = std::min(best, rows * rows + (along > 0 ? along * along : 0));
    }
    return static_cast<float>(side) * (std::sqrt(static_cast<float>(best)) - 0.5f) / static_cast<float>(_limit);
  }

 private:
  /// Columns lie in one piece, with spare rows at both ends for the search to run into.
  size_t Index(int column, int row) const { return static_cast<size_t>(column) * _height + row + _limit; }

  void MeasureRow(const Bitmap& shape, int y, int columns) {
    const uint8_t* const row = shape.At(0, y);
    const int farAway = shape.size.x + 4 * _limit;
    _crossings = {-farAway};
    for (int x = 0, inside = 0; x <= shape.size.x; ++x) {
      if ((x < shape.size.x && row[x] >= kHalfCovered) == (inside != 0)) continue;
      inside ^= 1;
      _crossings.push_back(x);
    }
    _crossings.push_back(farAway);

    size_t next = 1;
    for (int column = 0; column < columns; ++column) {
      const int x = column * _step + _step / 2 - _limit;
      while (_crossings[next] <= x) ++next;
      const int distance = std::min({x - _crossings[next - 1] + 1, _crossings[next] - x, _limit + 1});
      _distances[Index(column, y + _limit)] = next % 2 == 0 ? distance : -distance;
    }
  }

  int _step;
  int _limit;
  int _height;
  std::vector<int> _distances;
  /// Where the current row enters and leaves the shape.
  std::vector<int> _crossings;
};

}  // namespace

Bitmap MakeDistanceField(const Bitmap& shape, int step, int reach) {
  Bitmap field((shape.size + step - 1) / step + 2 * reach, 1);
  const RowDistances distances(shape, field.size, step, reach);
  for (int y = 0; y < field.size.y; ++y) {
    for (int x = 0; x < field.size.x; ++x) {
      *field.At(x, y) = static_cast<uint8_t>(std::clamp(kHalfCovered * (1 + distances.At(x, y)) + 0.5f, 0.f, 255.f));
    }
  }
  return field;
}

}  // namespace engine
