/*
 * Checks when a puzzle piece reports that it would draw just as it last did. Drawing records the
 * state that later answers are compared with, so the test changes one thing, expects a difference,
 * draws, and expects none.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/jigsaw/board/PuzzlePiece.h"
#include "tests/engine/WorldTest.h"

namespace game {
namespace {

class StillPieceTest : public engine::WorldTest {};

/// A board where nothing moves is not written again, so a piece must tell each change that shows.
TEST_F(StillPieceTest, APieceDrawsAsBeforeUntilSomethingThatShowsChanges) {
  Place("name: Board\nCanvas: {}\nchildren: [{name: Piece, rect: {width: 40, height: 40}, PuzzlePieceMeshEffect: {}}]");
  PuzzlePieceMeshEffect& piece = *engine::FindNode("Board(Clone)/Piece")->Get<PuzzlePieceMeshEffect>();
  piece.SetPicture(std::make_shared<engine::Sprite>(engine::Bitmap({4, 4})), {0, 0, 1, 1});
  const auto mask = std::make_shared<engine::TargetTexture>(engine::Vec2(4, 4), 1);
  piece.SetMask(mask, 3, engine::Vec4(0.3f));
  piece.SetMaskRect({0, 0, 1, 1});
  engine::DrawList list;
  list.BeginPass({.size = {100, 200}});
  const engine::Painter painter(list, {});
  EXPECT_FALSE(piece.DrawsAsBefore(painter));  // It has not drawn yet.
  piece.Draw(painter);
  EXPECT_TRUE(piece.DrawsAsBefore(painter));
  // Shifted by 5 along x: the piece itself is unchanged, but it would land elsewhere.
  const engine::Painter elsewhere(list, {{1, 0}, {0, 1}, {5, 0}});
  EXPECT_FALSE(piece.DrawsAsBefore(elsewhere));

  // It has the same size as the first picture, so only its being another sprite can tell them
  // apart. It is shared by two entries below, so that the second changes nothing but the part
  // shown.
  const auto other = std::make_shared<engine::Sprite>(engine::Bitmap({4, 4}));
  // The entries run in order on one piece and build on each other; each value must differ from
  // what earlier ones left.
  const std::pair<std::string, std::function<void()>> changes[] = {
      {"its brightness", [&] { piece.SetColorIntensity(0.5f); }},
      {"its colour", [&] { piece.color.a = 0.5f; }},
      {"its light along the outline", [&] { piece.SetHighlighted(false); }},
      {"the light's reach", [&] { piece.SetMask(mask, 5, engine::Vec4(0.3f)); }},
      {"its part of the mask", [&] { piece.SetMaskRect({0, 0, 0.5f, 0.5f}); }},
      {"its picture", [&] { piece.SetPicture(other, {0, 0, 1, 1}); }},
      {"its part of the picture", [&] { piece.SetPicture(other, {0, 0, 0.5f, 1}); }},
      {"its size", [&] { piece.GetNode().SetSize({30, 40}); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_FALSE(piece.DrawsAsBefore(painter)) << what;
    // Makes the changed state the new baseline, without which later entries would pass on this
    // difference alone.
    piece.Draw(painter);
    EXPECT_TRUE(piece.DrawsAsBefore(painter)) << what;
  }
}

}  // namespace
}  // namespace game
