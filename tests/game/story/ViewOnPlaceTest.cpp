#include "game/story/scene/ViewOnPlace.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/WorldTest.h"

namespace game {
namespace {

using engine::Node;
using engine::Ref;

/// The story scene's camera and rig, with one place of the usual size (1728 x 2400 pixels, as a place is drawn) whose
/// frame is its outer 130 pixels on either side.
class ViewOnPlaceTest : public engine::WorldTest {
 protected:
  void TearDown() override {
    engine::Get<engine::Screen>().size = {1080, 2400};
    WorldTest::TearDown();
  }

  Ref<Node> Stage(glm::ivec2 screen) {
    engine::Get<engine::Screen>().size = screen;
    const Ref<Node> stage = Place(R"(
      children:
        - name: Eye
          position: [0, 0, -10]
          Camera: {orthographicSize: 4.95}
          ViewOnPlace: {camera: ., places: Places}
        - name: Rig
          scale: [0.66, 0.66, 1]
          children:
            - name: Places
              children:
                - name: Place
                  children:
                    - {name: Pictures, scale: 0.67, children: [{name: Far, SpriteRenderer: {size: [17.28, 24]}}]})");
    stage->FindDescendant("Far")->Get<engine::SpriteRenderer>()->sprite =
        std::make_shared<engine::Sprite>(engine::Bitmap({1, 1}));
    world.RunFor(0.1s);
    return stage;
  }

  /// How far the place reaches past the view on its nearer side, and how far the view reaches into its frame.
  static std::pair<float, float> Margins(const Ref<Node>& stage) {
    const Node& far = *stage->FindDescendant("Far");
    const engine::Rect place = far.ToWorld().Bounds(far.Get<engine::SpriteRenderer>()->Bounds());
    const auto eye = stage->FindDescendant("Eye")->Get<engine::Camera>();
    const float x = eye->GetNode().WorldPosition().x;
    const float half = eye->ViewSize().x / 2;
    const float beyond = std::min(x - half - place.min.x, place.max.x - x - half);
    const float frame = place.Size().x * 130 / 1728;
    return {beyond, frame - beyond};
  }
};

TEST_F(ViewOnPlaceTest, APlaceKeepsItsFrameOutOfATabletsView) {
  const auto [onPhone, phoneFrameSeen] = Margins(Stage({1080, 2400}));
  EXPECT_LT(phoneFrameSeen, 0);

  for (const glm::ivec2 screen : {glm::ivec2(1536, 2048), glm::ivec2(1200, 1600), glm::ivec2(2048, 1536)}) {
    const auto [onTablet, frameSeen] = Margins(Stage(screen));
    EXPECT_LT(frameSeen, 0) << screen.x << " x " << screen.y;
    EXPECT_NEAR(onTablet, onPhone, 1e-3f) << screen.x << " x " << screen.y;
  }
}

TEST_F(ViewOnPlaceTest, APlaceGrowsOnceWhateverTheRigDoes) {
  const Ref<Node> stage = Stage({1536, 2048});
  const Ref<Node> pictures = stage->FindDescendant("Pictures");
  const float grown = pictures->Scale().x;
  EXPECT_GT(grown, 0.67f);

  stage->FindDescendant("Rig")->SetScale({1, 1, 1});  // A zoom.
  world.RunFor(0.1s);
  EXPECT_FLOAT_EQ(pictures->Scale().x, grown);
}

}  // namespace
}  // namespace game
