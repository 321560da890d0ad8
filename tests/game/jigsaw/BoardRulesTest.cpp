/*
 * Tests the arithmetic of a jigsaw board without a scene: snapping a dropped piece to a cell,
 * sizing the pieces, fitting the board in its view, counting progress and timing the ripple over
 * placed pieces. The second half covers the saved game, which JigsawSaveService turns into JSON
 * text and back. A save must return with equal values, and a damaged one must end in a JsonError
 * instead of a half-read board.
 */
#include <gtest/gtest.h>

#include "game/core/JsonUtils.h"
#include "game/jigsaw/board/BoardRules.h"
#include "game/jigsaw/board/JigsawSaveService.h"
#include "game/jigsaw/board/Puzzle.h"
#include "game/jigsaw/board/PuzzleImage.h"
#include "game/jigsaw/board/PuzzlePanel.h"

namespace game {
namespace {

TEST(BoardRules, APieceSnapsWithinHalfACell) {
  const engine::Vec2 board(-300, -150);
  const engine::Vec2 cell(150, 150);
  // The piece's own place, column 2 and row 1, which comes out at (0, 0). Rows grow with y, so a
  // drop 0.51 cells lower lands in row 0.
  const engine::Vec2 own = board + cell * engine::Vec2(2, 1);
  struct Case {
    engine::Vec2 offInCells;
    glm::ivec2 nearest;
  };
  // The last two cases are ties. Columns 2.5 and 1.5 both give 2, as rounding a half to the even
  // number does, so a piece exactly half a cell off keeps its own column on either side.
  const Case kCases[] = {{{0.49f, 0.49f}, {2, 1}}, {{-0.49f, 0.3f}, {2, 1}}, {{0.51f, 0}, {3, 1}},
                         {{0, -0.51f}, {2, 0}},    {{0.5f, 0}, {2, 1}},      {{-0.5f, 0}, {2, 1}}};
  for (const Case& row : kCases) {
    EXPECT_EQ(NearestCell(own + row.offInCells * cell, board, cell), row.nearest)
        << row.offInCells.x << ", " << row.offInCells.y;
  }
}

TEST(BoardRules, TheBoardTakesThePicturesProportionsAndThePanelFitsIt) {
  // Rows come before columns: 2 rows and 4 columns of a 1000 x 500 picture make square cells.
  EXPECT_EQ(Puzzle::CalculatePieceRectSize(2, 4, {1000, 500}, 150), engine::Vec2(150, 150));
  EXPECT_EQ(Puzzle::CalculatePieceRectSize(9, 6, {720, 1080}, 150), engine::Vec2(150, 150));
  EXPECT_NEAR(Puzzle::CalculatePieceRectSize(3, 4, {960, 720}, 150).x, 150, 1e-4f);

  // The padded board fits the view in its tighter direction and is shown 1.44 times larger, as long as the board
  // itself, with a quarter of a piece around it, stays in view: a wide board or one of many pieces is not cut off.
  const struct {
    engine::Vec2 board;
    float extraPadding;
    engine::Vec2 view, size;
    float scale;
  } cases[] = {{{1000, 500}, 1, {800, 600}, {1150, 862.5f}, 800 / 1075.f},
               {{300, 300}, 3, {800, 1068}, {750, 1068 / (800 / 750.f)}, 1.44f * 800 / 750},
               {{900, 1350}, 1, {800, 1068}, {800 / (1068 / 1500.f), 1500}, 1068 / 1425.f},
               {{900, 1350}, 1, {1333, 1068}, {1333 / (1068 / 1500.f), 1500}, 1068 / 1425.f}};
  // In the first case the padded board is 1000 + 150 = 1150 wide, and the height 862.5 follows
  // from the view's 4:3. Enlarged 1.44 times the scale would be 1.0017, but a quarter of a piece
  // on both sides limits it to 800 / (1000 + 75). In the second case 1.44 * 800 / 750 = 1.536 is
  // below its limit of 800 / 375, so the full enlargement holds. In the last two the height is the
  // tighter direction.
  for (const auto& [board, extraPadding, view, size, scale] : cases) {
    const PuzzlePanel::Fit fit = PuzzlePanel::FitBoard(board, {150, 150}, extraPadding, view, view);
    EXPECT_NEAR(fit.size.x, size.x, 1e-2f) << board.x << " x " << board.y;
    EXPECT_NEAR(fit.size.y, size.y, 1e-2f) << board.x << " x " << board.y;
    EXPECT_NEAR(fit.scale, scale, 1e-4f) << board.x << " x " << board.y;
    EXPECT_LE(board.x * fit.scale, view.x);
    EXPECT_LE(board.y * fit.scale, view.y);
  }
  // Every cut of the catalogue, in the board views of a phone and of a tablet.
  for (const glm::ivec2 cells : {glm::ivec2(2, 2), {3, 3}, {4, 3}, {3, 4}, {4, 4}, {6, 9}}) {
    for (const engine::Vec2 view : {engine::Vec2(800, 1068), engine::Vec2(1333, 1068)}) {
      const engine::Vec2 board = engine::Vec2(cells) * 150.f;
      const float scale = PuzzlePanel::FitBoard(board, {150, 150}, 1, view, view).scale;
      EXPECT_LE(board.x * scale, view.x) << cells.x << " x " << cells.y;
      EXPECT_LE(board.y * scale, view.y) << cells.x << " x " << cells.y;
    }
  }

  // The second argument is width divided by height: 2 fills the width of the box and 0.5 its
  // height.
  EXPECT_EQ(PuzzleImage::ContainFit({300, 300}, 2), engine::Vec2(300, 150));
  EXPECT_EQ(PuzzleImage::ContainFit({300, 300}, 0.5f), engine::Vec2(150, 300));
}

TEST(BoardRules, ProgressCountsWholePercent) {
  // A board without pieces counts as 0 instead of dividing by zero. Fractions are cut off, so 100
  // appears only when the last piece is in place.
  EXPECT_EQ(PuzzleProgress(0, 0), 0);
  EXPECT_EQ(PuzzleProgress(1, 3), 33);
  EXPECT_EQ(PuzzleProgress(2, 3), 66);
  EXPECT_EQ(PuzzleProgress(3, 3), 100);
  EXPECT_EQ(PuzzleProgress(99, 100), 99);
}

TEST(BoardRules, TheRipplePassesEachPlacedPieceOnceOutToNineCells) {
  constexpr float kCell = 150;
  std::vector<SnapRipple::Target> targets;
  for (int cells = 0; cells <= 10; ++cells) targets.push_back({cells, {kCell * static_cast<float>(cells), 0}});
  // The last two arguments are the reach in cells and the speed in cells a second.
  SnapRipple ripple({0, 0}, targets, kCell, 9, 10);
  std::vector<std::pair<int, int>> passed;  // Piece, frame.
  // The frame limit ends the loop even if the ripple never reports its end.
  for (int frame = 0; !ripple.IsOver() && frame < 1000; ++frame) {
    for (const int id : ripple.Step(1.f / 60)) passed.emplace_back(id, frame);
  }
  ASSERT_EQ(passed.size(), 9u);  // Pieces 0 to 8: the ring stops before it is 9 cells wide.
  // The first step passes nothing, not even the piece at the centre. Counted from there, 0.6 s is
  // 36 frames, and the margin below admits frame 36 or 37.
  EXPECT_EQ(passed.front(), std::pair(0, 1));
  EXPECT_EQ(passed[6].first, 6);
  EXPECT_NEAR(passed[6].second, 36.5, 1);  // 10 cells a second: 6 cells take 0.6 s.
  for (size_t i = 1; i < passed.size(); ++i) EXPECT_GE(passed[i].second, passed[i - 1].second);
}

TEST(BoardSave, TheTextRoundTripsAndKeepsItsFormat) {
  // The values include 0.1 and 1e-7, which have no exact binary form: the text must carry enough
  // digits for the comparison below to find equal floats.
  const SavedGameData save{.puzzleId = "forest",
                           .data = std::vector{PuzzlePieceSaveData{.position = {12.5f, -40.25f},
                                                                   .boardLocation = {2, 0},
                                                                   .state = PuzzlePieceState::Overlay},
                                               PuzzlePieceSaveData{.position = {0.1f, 1e-7f},
                                                                   .boardLocation = {1, 3},
                                                                   .state = PuzzlePieceState::Board,
                                                                   .direction = PuzzlePieceDirection::Left}}};
  const std::string text = JigsawSaveService::ToText(save);
  // Comparing the start of the text fixes the order of the keys and the writing of state and
  // direction as numbers. The first piece names no direction and is saved with 0.
  EXPECT_TRUE(text.starts_with(
      R"({"puzzleId":"forest","data":[{"position":{"x":12.5,"y":-40.25},"boardLocation":{"x":2,"y":0},"state":1,"direction":0})"))
      << text;
  const SavedGameData back = JigsawSaveService::FromText(text);
  EXPECT_EQ(back.puzzleId, "forest");
  EXPECT_EQ(back.data, save.data);

  // An empty list and a missing one stay apart: the first gives an empty vector, the second no
  // value. Unknown keys are passed over.
  EXPECT_EQ(JigsawSaveService::FromText(R"({"puzzleId":"a","data":[]})").data, std::vector<PuzzlePieceSaveData>{});
  EXPECT_EQ(JigsawSaveService::FromText(R"({"puzzleId":"a","extra":1})").data, std::nullopt);
}

TEST(BoardSave, DamagedTextsAreRefused) {
  const char* kDamaged[] = {
      "{\"puzzleId\":\"a\",\"data\":[",
      "",
      R"({"puzzleId":"a","data":{}})",
      R"({"puzzleId":"a","data":[{"position":{"x":"1","y":0},"boardLocation":{"x":0,"y":0},"state":1,"direction":0}]})",
      R"({"puzzleId":"a","data":[{"boardLocation":{"x":0,"y":0},"state":7,"direction":0}]})",
      R"({"puzzleId":"a","data":[{"boardLocation":{"x":0,"y":0},"state":1,"direction":4}]})",
      R"({"puzzleId":"a","data":[{"boardLocation":{"x":0,"y":0},"direction":0}]})",
      // One cell twice: counted twice, it would finish a board with a piece still loose.
      R"({"puzzleId":"a","data":[{"boardLocation":{"x":1,"y":2},"state":2,"direction":0},{"boardLocation":{"x":0,"y":0},"state":1,"direction":0},{"boardLocation":{"x":1,"y":2},"state":1,"direction":0}]})",
  };
  for (const char* text : kDamaged) EXPECT_THROW(JigsawSaveService::FromText(text), JsonError) << text;
  // Names are matched exactly.
  EXPECT_EQ(JigsawSaveService::FromText(R"({"PuzzleId":"a"})").puzzleId, "");
}

}  // namespace
}  // namespace game
