#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "game/jigsaw/board/PuzzleData.h"

namespace game {

/// A rectangle as x, y, width and height.
struct PieceRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  bool operator==(const PieceRect&) const = default;
};

/// The outlines of all pieces, joined.
struct OutlineMesh {
  std::vector<engine::Vec2> vertices;
  std::vector<std::uint32_t> indices;
};

/// Turns each polygon of a cut into a piece shape: its four edges sampled into a closed outline, grown by a hair so
/// that neighbours overlap, placed in a padded layout where every cell has room for its tabs, and cut into triangles.
/// Also works out where each piece lies in the picture and in the masks.
///
/// Layouts (a is the cell aspect, p the padding): in board units a cell is a wide and 1 high; in the padded layout
/// every cell has a box of a(1 + 2p) by 1 + 2p, with the cell at (ap, p) inside it.
///
/// `Execute` may run for different polygons at once on any threads: each writes only its own slots.
class PuzzleMeshDataJob {
 public:
  /// `maxPointsPerEdge` must be 2 or more.
  PuzzleMeshDataJob(const PuzzleData& puzzleData, float padding, float cellAspect, int maxPointsPerEdge);

  int PolygonCount() const { return static_cast<int>(_edges.size() / 4); }
  void Execute(int polygonIndex);

  /// Normalized to the padded layout.
  PieceRect GetMaskRect(int polygonIndex) const { return _maskRects.at(polygonIndex); }
  /// Normalized to the picture.
  PieceRect GetTextureRect(int polygonIndex) const { return _textureRects.at(polygonIndex); }
  /// The corners of the outline's bounds, in cell units, where the cell runs from 0 to 1.
  engine::Vec2 GetPolygonAnchorMin(int polygonIndex) const { return _anchorMin.at(polygonIndex); }
  engine::Vec2 GetPolygonAnchorMax(int polygonIndex) const { return _anchorMax.at(polygonIndex); }
  engine::Vec2 MeshSize() const { return _meshSize; }
  /// All outlines, in the padded layout; triangles run clockwise.
  OutlineMesh GetMesh() const;

  int PointsPerPolygon() const { return 4 * _pointsPerEdge - 4; }
  int IndicesPerPolygon() const { return 3 * (4 * _pointsPerEdge - 6); }
  /// A polygon's slot of outline points; unused places hold (-1, -1).
  const engine::Vec2* OutlineOf(int polygonIndex) const { return &_allPoints.at(polygonIndex * PointsPerPolygon()); }
  /// A polygon's slot of triangle corners, local to its outline; unused places hold -1.
  const int* TrianglesOf(int polygonIndex) const { return &_triangles.at(polygonIndex * IndicesPerPolygon()); }

  /// Samples an edge at equal steps of its length, leaving out middle points that lie nearly straight between their
  /// neighbours.
  static std::vector<engine::Vec2> FillEdgePoints(const Edge& edge, int samples);

 private:
  void Triangulate(int polygonIndex, const std::vector<engine::Vec2>& outline);

  int _pointsPerEdge;
  float _padding;
  float _cellAspect;
  glm::ivec2 _puzzleSize;
  engine::Vec2 _meshSize;
  /// Read by every work item; written by none.
  std::vector<const Edge*> _edges;
  std::vector<PieceRect> _maskRects;
  std::vector<PieceRect> _textureRects;
  std::vector<engine::Vec2> _anchorMin;
  std::vector<engine::Vec2> _anchorMax;
  std::vector<engine::Vec2> _allPoints;
  std::vector<int> _triangles;
};

}  // namespace game
