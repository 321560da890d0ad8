#include "engine/render/Camera.h"
#include "game/minigames/games/findfour/Story20MiniGame3.h"
#include "tests/engine/input/TouchTest.h"

namespace game {
namespace {

using engine::Ref;
using engine::Vec2;

/// The wide place of the four-items game, dragged under a camera that the story has moved to x = 5.
class FindFourDragTest : public engine::TouchTest {
 protected:
  FindFourDragTest() {
    camera->SetWorldPosition({kCameraX, 0, 0});
    drag->CameraS = camera->Get<engine::Camera>();
    drag->screenBounds = {kHalfWidth, 5, 0};
    drag->IsStart = true;
  }

  /// Drags by `way` pixels over ten frames and lets go.
  void Swipe(float way) {
    Pull(kCenter, {way, 0});
    Release();
  }
  float LeftEdge() const { return place->Find("Left")->WorldPosition().x - kCameraX; }
  float RightEdge() const { return place->Find("Right")->WorldPosition().x - kCameraX; }

  static constexpr float kCameraX = 5;
  static constexpr float kHalfWidth = 2.25f;

  Ref<engine::Node> camera = Place("Camera: {}");
  Ref<engine::Node> place = Place(R"(
    name: Place
    position: [5, 0, 0]
    MoveLocationWithMouse: {LeftStop: Left, RightStop: Right, speed: 1000}
    children:
      - {name: Left, position: [-4, 0, 0]}
      - {name: Right, position: [4, 0, 0]})");
  Ref<MoveLocationWithMouse> drag = place->Get<MoveLocationWithMouse>();
};

TEST_F(FindFourDragTest, TheEdgesStopTheDragWhereTheyComeIntoTheMovedView) {
  // Both edges lie beyond the view at first, so the place follows the finger either way.
  Swipe(60);
  EXPECT_GT(place->WorldPosition().x, kCameraX);
  Swipe(-120);
  EXPECT_LT(place->WorldPosition().x, kCameraX);

  // Dragged far to the left, it stops once its right edge has come into view, and no further drag that way moves it.
  for (int swipe = 0; swipe < 20; ++swipe) Swipe(-300);
  const float stopped = place->WorldPosition().x;
  EXPECT_LE(RightEdge(), kHalfWidth);
  EXPECT_GT(RightEdge(), kHalfWidth - 1.5f);
  Swipe(-300);
  EXPECT_FLOAT_EQ(place->WorldPosition().x, stopped);

  // The other way it still moves, and stops where its left edge comes in.
  for (int swipe = 0; swipe < 40; ++swipe) Swipe(300);
  EXPECT_GE(LeftEdge(), -kHalfWidth);
  EXPECT_LT(LeftEdge(), -kHalfWidth + 1.5f);
}

}  // namespace
}  // namespace game
