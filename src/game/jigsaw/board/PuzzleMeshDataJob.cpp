/*
 * Samples the four edges of each cell into one closed outline, pushes its corners outward and cuts
 * it into triangles. The constructor checks the cut and sizes all result arrays, so Execute never
 * resizes shared storage and needs no lock. Execute has to finish for a polygon before its results
 * are read, and for all of them before GetMesh. The edges are held as pointers into the given
 * PuzzleData, which must stay alive and unchanged until the last Execute ends.
 */
#include "game/jigsaw/board/PuzzleMeshDataJob.h"

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/base/Log.h"
#include "game/jigsaw/board/PuzzleSettingsConstants.h"

namespace game {
namespace {

constexpr engine::Vec2 kUnused{-1, -1};
// Compared with the cosine of the bend between two chords: 0.99 is a bend of about 8 degrees, and
// gentler bends count as straight.
constexpr float kNearlyStraight = 0.99f;

// With y up, positive when b lies anticlockwise from a: (1, 0) and (0, 1) give 1.
float CrossFloat2(engine::Vec2 a, engine::Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Zero for a zero vector, which a degenerate preset can give.
engine::Vec2 Unit(engine::Vec2 vector) {
  const float length = glm::length(vector);
  return length > 0 ? vector / length : engine::Vec2(0);
}

/// Strictly inside a clockwise triangle; a point on a side does not count.
bool PointInTriangle(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
  return CrossFloat2(b - a, p - a) < 0 && CrossFloat2(c - b, p - b) < 0 && CrossFloat2(a - c, p - c) < 0;
}

}  // namespace

PuzzleMeshDataJob::PuzzleMeshDataJob(const PuzzleData& puzzleData, float padding, float cellAspect,
                                     int maxPointsPerEdge)
    : _pointsPerEdge(maxPointsPerEdge),
      _padding(padding),
      _cellAspect(cellAspect),
      _puzzleSize(puzzleData.columns, puzzleData.rows),
      _meshSize(static_cast<float>(puzzleData.columns) * cellAspect * (1 + 2 * padding),
                static_cast<float>(puzzleData.rows) * (1 + 2 * padding)) {
  if (maxPointsPerEdge < 2) throw std::invalid_argument("an edge needs at least two samples");
  const size_t count = puzzleData.polygons.size();
  if (count != static_cast<size_t>(puzzleData.rows) * puzzleData.columns) {
    throw std::invalid_argument("the cut does not have a polygon for each cell");
  }
  for (const Polygon& polygon : puzzleData.polygons) {
    for (const Edge& edge : polygon.edges) {
      // FillEdgePoints divides by the total length and reads point segment + 1, so both are
      // settled here. The negated comparison also refuses a NaN length.
      if (edge.points.size() < 2 || edge.segmentsLength.size() + 1 != edge.points.size() || !(edge.TotalLength() > 0)) {
        throw std::invalid_argument(fmt::format("an edge of cell {}:{} has no length or its lengths do not match",
                                                polygon.location.x, polygon.location.y));
      }
      // Flat list: side s of polygon i is at i * 4 + s.
      _edges.push_back(&edge);
    }
  }
  _maskRects.resize(count);
  _textureRects.resize(count);
  _anchorMin.resize(count);
  _anchorMax.resize(count);
  _allPoints.resize(count * PointsPerPolygon());
  _triangles.resize(count * IndicesPerPolygon());
}

std::vector<engine::Vec2> PuzzleMeshDataJob::FillEdgePoints(const Edge& edge, int samples) {
  std::vector<engine::Vec2> points;
  if (samples < 1) return points;
  const float total = edge.TotalLength();
  const auto& bezier = edge.points;
  const auto& lengths = edge.segmentsLength;
  const float step = samples > 1 ? 1.f / static_cast<float>(samples - 1) : 0.f;
  const size_t lastSegment = lengths.size() - 1;
  // The distance into the current segment, as a fraction of the whole edge's length.
  float along = 0;
  size_t segment = 0;
  for (int sample = 0; sample < samples; ++sample) {
    float share = lengths[segment] / total;
    // With lengths 1 and 3 and five samples, the shares are 0.25 and 0.75 and the step is 0.25.
    // The third sample has along at 0.5, which passes the first segment, leaves 0.25 for the
    // second and gives t = 1/3.
    while (along > share) {
      // Rounding in the summed steps can carry the last sample past the end; it is held at t = 1
      // instead of reading beyond the segments.
      if (segment == lastSegment) {
        along = share;
      } else {
        along -= share;
        ++segment;
        share = lengths[segment] / total;
      }
    }
    const BezierPoint& start = bezier[segment];
    const BezierPoint& end = bezier[segment + 1];
    // Length chooses the segment, but inside it t simply grows in proportion, so samples on a
    // strongly curved segment are not exactly evenly spaced. A segment without length takes t = 0
    // to avoid dividing by zero.
    const float t = share > 0 ? along / share : 0;
    points.push_back(Edge::GetBezierPoint(start.position, start.position + start.rightControlPoint,
                                          end.position + end.leftControlPoint, end.position, t));
    if (points.size() >= 3) {
      const size_t last = points.size() - 1;
      const engine::Vec2 a = points[last - 2];
      const engine::Vec2 b = points[last - 1];
      const engine::Vec2 c = points[last];
      // Only the middle one of the last three points can go, so both ends of the edge survive and
      // still meet its neighbours. A straight edge shrinks to its two ends.
      if (glm::dot(Unit(c - b), Unit(b - a)) > kNearlyStraight) points.erase(points.begin() + (last - 1));
    }
    along += step;
  }
  return points;
}

void PuzzleMeshDataJob::Execute(int polygonIndex) {
  // Polygons are taken row by row from the bottom, left to right; the place comes from the index,
  // not from the polygon's location.
  const int column = polygonIndex % _puzzleSize.x;
  const int row = polygonIndex / _puzzleSize.x;
  const float a = _cellAspect;
  const float p = _padding;
  const float c = static_cast<float>(column);
  const float r = static_cast<float>(row);

  std::vector<engine::Vec2> outline;
  engine::Vec2 min(0);
  engine::Vec2 max(0);
  for (int side = 0; side < 4; ++side) {
    const std::vector<engine::Vec2> samples = FillEdgePoints(*_edges[polygonIndex * 4 + side], _pointsPerEdge);
    for (size_t i = 0; i < samples.size(); ++i) {
      min = glm::min(min, samples[i]);
      max = glm::max(max, samples[i]);
      // The last sample is left out because the next side starts there; this is why a slot holds 4
      // * _pointsPerEdge - 4 points.
      if (i + 1 < samples.size()) outline.emplace_back(a * (c + samples[i].x + 0.5f), r + samples[i].y + 0.5f);
    }
  }
  // From the cell's own frame, centred on the origin, to one where the cell runs from 0 to 1.
  min += 0.5f;
  max += 0.5f;

  const engine::Vec2 board(static_cast<float>(_puzzleSize.x), static_cast<float>(_puzzleSize.y));
  // In column 2 of 4, a tab reaching 0.2 to the left gives min.x = -0.2, so x is 1.8 / 4 = 0.45
  // and the width 1.2 / 4 = 0.3.
  _textureRects[polygonIndex] = {(min.x + c) / board.x, (min.y + r) / board.y, (max.x - min.x) / board.x,
                                 (max.y - min.y) / board.y};
  // With a = 1, p = 0.5 and two columns, the layout is 4 wide; a plain cell in column 1 starts at
  // 0.5 + 1 + 1 = 2.5, so x is 0.625.
  _maskRects[polygonIndex] = {a * (min.x + p + 2 * p * c + c) / _meshSize.x, (min.y + p + 2 * p * r + r) / _meshSize.y,
                              a * (max.x - min.x) / _meshSize.x, (max.y - min.y) / _meshSize.y};
  _anchorMin[polygonIndex] = min;
  _anchorMax[polygonIndex] = max;

  const engine::Vec2 toPadded(a * (p + 2 * p * c), p + 2 * p * r);
  const size_t count = outline.size();
  std::vector<engine::Vec2> grown(count);
  for (size_t i = 0; i < count; ++i) {
    const engine::Vec2 vertex = outline[i];
    const engine::Vec2 previous = outline[(i + count - 1) % count];
    const engine::Vec2 next = outline[(i + 1) % count];
    // The outline runs clockwise, so the sign is 1 at a convex corner, where the bisector points
    // inward, and -1 at a reflex one, where it points outward. Subtracting the product moves both
    // outward; on a straight line the sign is 0 and the vertex stays.
    const float sign = glm::sign(CrossFloat2(previous - vertex, next - vertex));
    const engine::Vec2 bisector = Unit(Unit(previous - vertex) + Unit(next - vertex));
    grown[i] = vertex - sign * bisector * Settings::kPolygonStrength + toPadded;
  }

  engine::Vec2* slot = &_allPoints[polygonIndex * PointsPerPolygon()];
  std::fill(slot, slot + PointsPerPolygon(), kUnused);
  std::copy_n(grown.begin(), std::min<size_t>(count, PointsPerPolygon()), slot);
  Triangulate(polygonIndex, grown);
}

// Ear clipping: cuts off one convex corner at a time, if no other remaining point lies inside its
// triangle, until three are left. Four corners of a square give (3, 0, 1) and then (1, 2, 3). An
// outline of n points yields n - 2 triangles, which is what IndicesPerPolygon has room for.
void PuzzleMeshDataJob::Triangulate(int polygonIndex, const std::vector<engine::Vec2>& outline) {
  int* slot = &_triangles[polygonIndex * IndicesPerPolygon()];
  std::fill(slot, slot + IndicesPerPolygon(), -1);
  const int n = static_cast<int>(outline.size());
  if (n < 3) return;
  std::vector<int> left(n);
  for (int i = 0; i < n; ++i) left[i] = i;
  int written = 0;
  const auto write = [&](int a, int b, int c) {
    if (written + 3 > IndicesPerPolygon()) return;
    slot[written++] = a;
    slot[written++] = b;
    slot[written++] = c;
  };
  for (int pass = 0; left.size() > 3; ++pass) {
    const int size = static_cast<int>(left.size());
    for (int k = 0; k < size; ++k) {
      const int ia = left[(k + size - 1) % size];
      const int ib = left[k];
      const int ic = left[(k + 1) % size];
      const engine::Vec2 a = outline[ia];
      const engine::Vec2 b = outline[ib];
      const engine::Vec2 c = outline[ic];
      // A negative product is a reflex corner, whose triangle would lie outside the outline.
      if (CrossFloat2(a - b, c - b) < 0) continue;
      const bool blocked = std::ranges::any_of(left, [&](int other) {
        return other != ia && other != ib && other != ic && PointInTriangle(outline[other], a, b, c);
      });
      if (blocked) continue;
      write(ia, ib, ic);
      left.erase(left.begin() + k);
      break;
    }
    // If no corner can be cut, nothing in left changes and only this limit ends the loop. A full
    // run takes n - 3 passes, so it is not cut short.
    if (pass > 2 * n) break;
  }
  write(left[0], left[1], left[2]);
}

OutlineMesh PuzzleMeshDataJob::GetMesh() const {
  const auto started = std::chrono::steady_clock::now();
  OutlineMesh mesh;
  for (int polygon = 0; polygon < PolygonCount(); ++polygon) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const engine::Vec2* points = OutlineOf(polygon);
    for (int i = 0; i < PointsPerPolygon() && points[i] != kUnused; ++i) mesh.vertices.push_back(points[i]);
    const int* corners = TrianglesOf(polygon);
    for (int i = 0; i < IndicesPerPolygon() && corners[i] >= 0; ++i) {
      // Corners are local to their outline, so they are shifted by the vertices already joined
      // before it.
      mesh.indices.push_back(first + static_cast<std::uint32_t>(corners[i]));
    }
  }
  const auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);
  engine::Log(engine::LogLevel::Debug,
              fmt::format("Mesh created in {}ms. Verts: {}", elapsed.count(), mesh.vertices.size()));
  return mesh;
}

}  // namespace game
