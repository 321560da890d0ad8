/*
 * Follows a cut from PuzzleFactory through PuzzleMeshDataJob, which turns each polygon into an
 * outline and a list of triangles, and checks the result by its corners and its area. The job must
 * execute a polygon before its outline and triangles are read. Both lists lie in slots of fixed
 * size, where a negative entry ends a list that does not fill its slot. A separate table checks
 * how MaskMaterialHelper shares a board's cells out among mask tiles.
 */
#include <gtest/gtest.h>

#include "game/jigsaw/board/MaskAtlasLayout.h"
#include "game/jigsaw/board/PuzzleFactory.h"
#include "game/jigsaw/board/PuzzleSettingsConstants.h"

namespace game {
namespace {

constexpr float kPadding = Settings::kPuzzlePiecePaddingSize;
constexpr int kSamples = Settings::kPointsPerEdge;
// Pixels of one cell's height. The layout table counts on 512, as 6 rows make a total of 3072.
constexpr int kFullDetail = Settings::kPuzzlePiecePixelResolution;

// Control points are offsets from their own point, so the middle one at (0.5, 0.25) has handles
// reaching to x = 0.25 and x = 0.75.
Edge Tab() {
  Edge edge{.points = {BezierPoint{.position = {0, 0}, .rightControlPoint = {0.35f, 0}},
                       BezierPoint{
                           .position = {0.5f, 0.25f}, .leftControlPoint = {-0.25f, 0}, .rightControlPoint = {0.25f, 0}},
                       BezierPoint{.position = {1, 0}, .leftControlPoint = {-0.35f, 0}}}};
  // The initializer gives no segment lengths, so they are measured once the points are in place.
  edge.UpdateLength();
  return edge;
}

// The shoelace sum, with y up: negative for a clockwise outline, positive for the other way round.
// The square (0,0), (0,1), (1,1), (1,0) adds up to -2 and gives -1. The modulo joins the last
// point to the first.
float SignedArea(const std::vector<engine::Vec2>& points) {
  float area = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const engine::Vec2 a = points[i];
    const engine::Vec2 b = points[(i + 1) % points.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area / 2;
}

// The slot sizes do not shrink for a simple shape: 116 points allow 114 triangles, hence 342
// indices, while the square fills only 4 and 6 of them.
TEST(PieceMesh, AFlatSquareIsFourCornersInTwoTriangles) {
  EXPECT_EQ(PuzzleMeshDataJob::FillEdgePoints(PuzzleTools::FlatEdge(), kSamples).size(), 2u);
  const auto data = PuzzleFactory::FromEdgePresets(1, 1, {}, 0, "p");
  PuzzleMeshDataJob job(*data, kPadding, 1, kSamples);
  EXPECT_EQ(job.PointsPerPolygon(), 116);
  EXPECT_EQ(job.IndicesPerPolygon(), 342);
  job.Execute(0);
  EXPECT_EQ(job.MeshSize(), engine::Vec2(1.7f, 1.7f));
  EXPECT_EQ(job.GetTextureRect(0), (PieceRect{0, 0, 1, 1}));
  const PieceRect mask = job.GetMaskRect(0);
  EXPECT_NEAR(mask.x, 0.35f / 1.7f, 1e-6f);
  EXPECT_NEAR(mask.width, 1 / 1.7f, 1e-6f);
  EXPECT_EQ(job.GetPolygonAnchorMin(0), engine::Vec2(0, 0));
  EXPECT_EQ(job.GetPolygonAnchorMax(0), engine::Vec2(1, 1));
  const engine::Vec2* outline = job.OutlineOf(0);
  // The corner moves 0.008 along the diagonal, which is about 0.00566 on each axis: from (0.35,
  // 1.35) to about (0.3443, 1.3557).
  const float out = 0.008f / std::sqrt(2.f);
  EXPECT_NEAR(outline[0].x, 0.35f - out, 1e-5f);  // The top left corner, moved out along the diagonal.
  EXPECT_NEAR(outline[0].y, 1.35f + out, 1e-5f);
  EXPECT_EQ(outline[4], engine::Vec2(-1, -1));
  const int* triangles = job.TrianglesOf(0);
  EXPECT_EQ(std::vector(triangles, triangles + 7), (std::vector{3, 0, 1, 1, 2, 3, -1}));
  EXPECT_EQ(job.GetMesh().indices.size(), 6u);
}

TEST(PieceMesh, CurvedPiecesAreCoveredByClockwiseTrianglesWithinTheirSlots) {
  const auto data = PuzzleFactory::FromEdgePresets(3, 3, std::vector{Tab()}, 5, "p");
  PuzzleMeshDataJob job(*data, kPadding, 1.25f, kSamples);
  // All the polygons are built before any is read, so one that wrote into another's slot would
  // spoil the checks below.
  for (int i = 0; i < job.PolygonCount(); ++i) job.Execute(i);
  for (int i = 0; i < job.PolygonCount(); ++i) {
    std::vector<engine::Vec2> outline;
    // The count is tested before the point is read, because an outline that fills its slot has no
    // end marker to stop at.
    for (int k = 0; k < job.PointsPerPolygon() && job.OutlineOf(i)[k] != engine::Vec2(-1, -1); ++k) {
      outline.push_back(job.OutlineOf(i)[k]);
    }
    // Each cell of a 3 by 3 board has at least two inner sides, and the tab is the only preset, so
    // no piece is a bare square.
    ASSERT_GT(outline.size(), 4u) << i;
    const float area = SignedArea(outline);
    EXPECT_LT(area, 0) << "clockwise " << i;
    float covered = 0;
    const int* corners = job.TrianglesOf(i);
    int triangles = 0;
    for (int k = 0; k < job.IndicesPerPolygon() && corners[k] >= 0; k += 3, ++triangles) {
      // An index past the outline makes at() throw rather than read stray memory.
      covered += SignedArea({outline.at(corners[k]), outline.at(corners[k + 1]), outline.at(corners[k + 2])});
    }
    // A simple polygon of n points splits into n - 2 triangles.
    EXPECT_EQ(triangles, static_cast<int>(outline.size()) - 2) << i;
    EXPECT_NEAR(covered, area, std::abs(area) * 1e-3f) << i;
  }
}

TEST(PieceMesh, TilesOfTheMaskLayout) {
  // Sizes and tiles are given as x, y, but the board as rows, columns. The pieces per tile are a
  // ceiling: a board 6 wide still reports 8.
  struct Case {
    int rows, columns;
    float aspect;
    int cellHeight;
    glm::ivec2 perTile, tiles, total;
  };
  const Case kCases[] = {
      // A tile takes whole rows, as many as its pixels allow, shared out evenly; at least one, however long.
      {6, 6, 1, kFullDetail, {8, 1}, {1, 6}, {3072, 3072}},
      {10, 10, 1, kFullDetail, {8, 1}, {2, 10}, {5120, 5120}},
      {2, 10, 1.0667f, kFullDetail, {7, 1}, {2, 2}, {5460, 1024}},
      {9, 1, 1, kFullDetail, {8, 5}, {1, 2}, {512, 4608}},
      // The largest board at half the detail; no more detail than the full one is made.
      {9, 6, 1, kFullDetail / 2, {16, 3}, {1, 3}, {1536, 2304}},
      {9, 6, 1, 2 * kFullDetail, {8, 1}, {1, 9}, {3072, 4608}},
  };
  for (const Case& row : kCases) {
    const auto layout = MaskMaterialHelper::For(row.rows, row.columns, row.aspect, row.cellHeight);
    EXPECT_EQ(layout.maxPiecesPerTexture, row.perTile) << row.rows << "x" << row.columns;
    EXPECT_EQ(layout.maxTextures, row.tiles) << row.rows << "x" << row.columns;
    EXPECT_EQ(layout.totalTextureSize, row.total) << row.rows << "x" << row.columns;
  }
  const auto big = MaskMaterialHelper::For(10, 10, 1, kFullDetail);
  EXPECT_EQ(big.TilePixelSize({1, 0}), glm::ivec2(1024, 512));
  EXPECT_EQ(big.TilePixelSize({0, 1}), glm::ivec2(4096, 512));
  // Tiles are numbered row by row: cell (9, 9) lies in tile (1, 9), and 1 + 9 * 2 = 19.
  EXPECT_EQ(big.TileIndex(big.TileOfCell({9, 9})), 19);
  const auto largest = MaskMaterialHelper::For(9, 6, 1, kFullDetail / 2);
  EXPECT_EQ(largest.TilePixelSize({0, 2}), glm::ivec2(1536, 768));
  EXPECT_EQ(largest.TileOfCell({5, 6}), glm::ivec2(0, 2));
  EXPECT_EQ(largest.TileOrigin({0, 2}), glm::ivec2(0, 1536));
  // A cell is 512 * 1.0667 = 546.15 pixels wide, cut to 546. Seven make 3822, and the three left
  // over make 1638 in the second tile, which starts where the first ends.
  const auto wide = MaskMaterialHelper::For(2, 10, 1.0667f, kFullDetail);
  EXPECT_EQ(wide.cellPixels.x, 546);
  EXPECT_EQ(wide.TilePixelSize({0, 0}).x, 3822);
  EXPECT_EQ(wide.TilePixelSize({1, 0}).x, 1638);
  EXPECT_EQ(wide.TileOfCell({7, 0}), glm::ivec2(1, 0));
  EXPECT_EQ(wide.TileOrigin({1, 0}).x, 3822);
  const PieceRect window =
      MaskMaterialHelper::For(6, 6, 1, kFullDetail).TileWindow({0, 0}, {10.2f, 10.2f}, 1, kPadding);
  EXPECT_NEAR(window.width, 10.2f, 1e-4f);
}

}  // namespace
}  // namespace game
