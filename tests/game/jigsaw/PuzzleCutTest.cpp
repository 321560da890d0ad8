/*
 * Checks how a board is cut into polygons of four edges, first by the operations on a single edge
 * and then by whole boards from PuzzleFactory. Each polygon's edges run clockwise around a cell
 * centred on the origin, so a neighbour's edge has to be moved and reversed before the two can be
 * compared. The cut depends on the seed, and sides on the border stay straight whatever the
 * presets are.
 */
#include <gtest/gtest.h>

#include "game/jigsaw/board/PuzzleFactory.h"

namespace game {
namespace {

/// A tab that bulges towards +y in its middle.
Edge TabEdge() {
  Edge edge{.points = {BezierPoint{.position = {0, 0}, .rightControlPoint = {0.3f, 0}},
                       BezierPoint{.position = {0.5f, 0.2f},
                                   .leftControlPoint = {-0.2f, 0},
                                   .rightControlPoint = {0.2f, 0},
                                   .mode = BezierPointMode::Continuous},
                       BezierPoint{.position = {1, 0}, .leftControlPoint = {-0.3f, 0}}}};
  // Lengths are part of an edge's data and do not follow from setting its points, so they are
  // measured here.
  edge.UpdateLength();
  return edge;
}

TEST(PuzzleCut, EdgeOperations) {
  Edge flat = PuzzleTools::FlatEdge();
  Edge measured = flat;
  measured.UpdateLength();
  EXPECT_NEAR(measured.segmentsLength.at(0), 1, 1e-5f);

  // One point makes no segment, so there is nothing to measure and the old length of 7 stays.
  Edge single{.points = {BezierPoint{}}, .segmentsLength = {7}};
  single.UpdateLength();
  EXPECT_EQ(single.segmentsLength, std::vector<float>{7});

  BezierPoint point{.position = {1, 0}};
  // Angles are in degrees and a negative one turns clockwise with y up: (1, 0) goes to (0, -1).
  point.Rotate(-90);
  EXPECT_EQ(point.position, engine::Vec2(0, -1));

  // Rotation is about the origin, so the order counts. Moved first, the edge from (0, 0) to (1, 0)
  // becomes the top side of a centred cell, and half a turn makes it the bottom side, running
  // right to left.
  PuzzleTools::Move(flat, {-0.5f, 0.5f});
  PuzzleTools::Rotate(flat, -180);
  EXPECT_EQ(flat.points.front().position, engine::Vec2(0.5f, -0.5f));
  EXPECT_EQ(flat.points.back().position, engine::Vec2(-0.5f, -0.5f));

  // A continuous point mirrors one handle into the other to keep the curve smooth; a point in the
  // default mode leaves the other handle alone.
  BezierPoint continuous{.mode = BezierPointMode::Continuous};
  continuous.SetLeftControlPoint({0.2f, 0.1f});
  EXPECT_EQ(continuous.rightControlPoint, engine::Vec2(-0.2f, -0.1f));
  BezierPoint broken{};
  broken.SetLeftControlPoint({0.2f, 0.1f});
  EXPECT_EQ(broken.rightControlPoint, engine::Vec2(0, 0));

  Edge tab = TabEdge();
  Edge twice = tab;
  PuzzleTools::ReverseOrder(twice);
  // Reversing also swaps the two handles of each point, otherwise the curve would change its shape
  // when walked backwards.
  EXPECT_EQ(twice.points.front().leftControlPoint, tab.points.back().rightControlPoint);
  PuzzleTools::ReverseOrder(twice);
  EXPECT_EQ(twice, tab);
}

TEST(PuzzleCut, OneCellHasFourStraightClockwiseSides) {
  // A tab is offered but must not be used, as all four sides of a lone cell are border.
  const auto data = PuzzleFactory::FromEdgePresets(1, 1, std::vector{TabEdge()}, 3, "one");
  ASSERT_EQ(data->polygons.size(), 1u);
  // Sides are numbered clockwise from the top: 0 top, 1 right, 2 bottom, 3 left. Each starts where
  // the one before it ends.
  const std::pair<engine::Vec2, engine::Vec2> kSides[] = {{{-0.5f, 0.5f}, {0.5f, 0.5f}},
                                                          {{0.5f, 0.5f}, {0.5f, -0.5f}},
                                                          {{0.5f, -0.5f}, {-0.5f, -0.5f}},
                                                          {{-0.5f, -0.5f}, {-0.5f, 0.5f}}};
  for (int side = 0; side < 4; ++side) {
    const Edge& edge = data->polygons[0].edges.at(side);
    ASSERT_EQ(edge.points.size(), 2u) << side;
    EXPECT_EQ(edge.points.front().position, kSides[side].first) << side;
    EXPECT_EQ(edge.points.back().position, kSides[side].second) << side;
  }
}

TEST(PuzzleCut, NeighboursShareEachInnerEdgeTheOtherWayRound) {
  const std::vector presets{TabEdge(), PuzzleTools::FlatEdge()};
  const auto data = PuzzleFactory::FromEdgePresets(2, 3, presets, 11, "board");
  ASSERT_EQ(data->polygons.size(), 6u);
  // Row by row with x first, which lets a cell be found at x + y * columns.
  const glm::ivec2 kOrder[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(data->polygons[i].location, kOrder[i]);

  int inner = 0;
  for (const Polygon& polygon : data->polygons) {
    for (int side = 0; side < 4; ++side) {
      const glm::ivec2 across = polygon.location + PuzzleFactory::DirectionFromEdgeIndex(side);
      if (across.x < 0 || across.y < 0 || across.x >= 3 || across.y >= 2) continue;
      ++inner;
      Edge expected = data->polygons[across.x + across.y * 3].edges[PuzzleFactory::EdgeIndexInversed(side)];
      // For the top side, the neighbour's bottom runs from (0.5, -0.5) to (-0.5, -0.5). Moved by
      // (0, 1) it lies at y = 0.5, and reversed it runs from (-0.5, 0.5) to (0.5, 0.5), as this
      // cell's own top does.
      PuzzleTools::Move(expected, glm::vec2(PuzzleFactory::DirectionFromEdgeIndex(side)));
      PuzzleTools::ReverseOrder(expected);
      EXPECT_EQ(polygon.edges[side], expected) << polygon.location.x << ":" << polygon.location.y << " side " << side;
    }
  }
  // Two rows of three have 2 * 2 upright and 3 level inner edges, and each is met from both its
  // cells. The count also proves that the loop did not skip them.
  EXPECT_EQ(inner, 2 * 7);
}

TEST(PuzzleCut, TheSameSeedGivesTheSameCutAndAnotherSeedAnother) {
  const std::vector presets{TabEdge(), PuzzleTools::FlatEdge()};
  const auto first = PuzzleFactory::FromEdgePresets(4, 5, presets, 42, "p");
  const auto again = PuzzleFactory::FromEdgePresets(4, 5, presets, 42, "p");
  const auto other = PuzzleFactory::FromEdgePresets(4, 5, presets, 43, "p");
  bool differs = false;
  for (size_t i = 0; i < first->polygons.size(); ++i) {
    EXPECT_EQ(first->polygons[i].edges, again->polygons[i].edges);
    // Two seeds may agree on some pieces by chance, so one differing piece is enough.
    differs = differs || first->polygons[i].edges != other->polygons[i].edges;
  }
  EXPECT_TRUE(differs);
}

TEST(PuzzleCut, NoCellsGiveNoCutAndNoPresetsStraightSides) {
  EXPECT_EQ(PuzzleFactory::FromEdgePresets(0, 3, {}, 1, "p"), nullptr);
  EXPECT_EQ(PuzzleFactory::FromEdgePresets(3, 0, {}, 1, "p"), nullptr);
  // Without presets even the inner sides are straight, and a straight side has just its two ends.
  const auto plain = PuzzleFactory::FromEdgePresets(2, 2, {}, 1, "p");
  for (const Polygon& polygon : plain->polygons) {
    for (const Edge& edge : polygon.edges) EXPECT_EQ(edge.points.size(), 2u);
  }
}

}  // namespace
}  // namespace game
