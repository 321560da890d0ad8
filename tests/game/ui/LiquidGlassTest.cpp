/*
 * Checks glass panes that draw over a shared picture of the canvases below them. The size
 * functions are tested on their own, without a world. The fixture then places a scene, steps it
 * once and looks at what the panes left behind: a material per pane, one texture in both materials
 * and one capture camera. Panes ask for a capture late in the frame and it comes afterwards, so
 * later changes are read after further steps.
 */
#include <gtest/gtest.h>

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ShaderMaterial.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/ui/effects/LiquidGlassImageEffect.h"
#include "tests/engine/WorldTest.h"

namespace game {
namespace {

using engine::FindNode;
using engine::Vec2;

TEST(LiquidGlass, TheSharedCaptureTakesTheLargestScaleAndIsNeverBelow64) {
  struct Case {
    std::vector<float> scales;
    Vec2 rect;
    Vec2 texture;
  };
  // The largest scale counts, so 0.5 of 1080 by 2400 gives 540 by 1200. An empty list gives a
  // quarter, 270 by 600, and 3 is cut down to 1. At a quarter, 200 by 100 would be 50 by 25, and
  // both sides are raised to 64.
  const Case cases[] = {
      {{0.5f, 0.3f}, {1080, 2400}, {540, 1200}},
      {{0.1f}, {200, 100}, {64, 64}},  // 0.1 counts as 0.25.
      {{}, {1080, 2400}, {270, 600}},
      {{3}, {1080, 2400}, {1080, 2400}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(CaptureTextureSize(test.rect, SharedCaptureScale(test.scales)), test.texture) << test.rect.x;
  }
  const engine::Rect none{{0, 0}, {1, 1}};
  const engine::Rect left{{0, 0}, {50, 100}};
  const engine::Rect right{{60, 20}, {100, 80}};
  EXPECT_EQ(UnionOfUsable(none, left), left);
  EXPECT_EQ(UnionOfUsable(left, none), left);
  // A rect holds its lowest and highest corners, so the union runs from 0 to 100 on both axes and
  // takes in the gap between 50 and 60.
  EXPECT_EQ(UnionOfUsable(left, right), (engine::Rect{{0, 0}, {100, 100}}));
}

/// Switches a node off in its late frame step, after the panes have asked for a capture.
class Switcher : public engine::Component {
 public:
  static void Describe(engine::Schema<Switcher>& /*schema*/) {}
  // Empty until a test sets it, so the component does nothing in the fixture's other tests.
  engine::Ref<engine::Node> victim;

 protected:
  void OnLateFrame() override {
    if (victim) victim->SetActive(false);
  }
};
REGISTER_COMPONENT(Switcher);

class LiquidGlassTest : public engine::WorldTest {
 protected:
  LiquidGlassTest() { engine::Get<engine::Screen>().size = {1080, 2400}; }

  void SetUp() override {
    // Glass sorts at 1: Back lies below it, High and Listed above it, and Listed is captured
    // because A names it.
    root = Place(R"(
name: Root
children:
  - {name: Back, Canvas: {sortingOrder: 0}}
  - {name: High, Canvas: {sortingOrder: 5}}
  - {name: Listed, Canvas: {sortingOrder: 9}}
  - name: Glass
    Canvas: {sortingOrder: 1}
    children:
      - {name: A, Image: {}, LiquidGlassImageEffect: {captureScale: 0.5, additionalCaptureCanvases: [Listed]}}
      - {name: B, Image: {}, LiquidGlassImageEffect: {captureScale: 0.3}}
  - {name: Switch, Switcher: {}}
)");
    TakeErrors();  // No glass material is built into a test.
    // One step is enough for the shared texture to reach both materials; the tests read it with no
    // further step.
    world.Step();
  }

  engine::Ref<engine::Node> Find(std::string_view path) const { return root->Find(path); }
  engine::Ref<LiquidGlassImageEffect> Effect(std::string_view name) const {
    return Find("Glass/" + std::string(name))->Get<LiquidGlassImageEffect>();
  }
  std::shared_ptr<engine::ShaderMaterial> MaterialOf(std::string_view name) const {
    return Find("Glass/" + std::string(name))->Get<engine::Image>()->material;
  }

  engine::Ref<engine::Node> root;
};

TEST_F(LiquidGlassTest, PanesShareOneCaptureOfTheCanvasesBelowThemAndPutThemBack) {
  const auto a = MaterialOf("A");
  const auto b = MaterialOf("B");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);  // Each pane has its own copy.
  const auto texture = std::dynamic_pointer_cast<engine::TargetTexture>(a->GetTexture("_SceneTex"));
  ASSERT_TRUE(texture);
  // B's 0.3 alone would give 324 by 720; A's 0.5 sets the size for both.
  EXPECT_EQ(texture->Size(), Vec2(540, 1200));
  EXPECT_EQ(b->GetTexture("_SceneTex"), texture);
  EXPECT_EQ(a->GetFloat("_CaptureFlipY"), 1);

  const engine::Ref<engine::Node> camera = FindNode("LiquidGlassCaptureCamera");
  ASSERT_TRUE(camera);
  EXPECT_TRUE(camera->Get<engine::Camera>()->flipsVertically);
  EXPECT_FALSE(camera->Get<engine::Camera>()->IsEnabled());

  // Below the glass, or listed: captured. Above it and not listed, or the glass's own: not.
  std::vector<std::string> captured;
  for (const auto& canvas : Effect("A")->captureCanvasRefs) captured.push_back(canvas->GetNode().Name());
  EXPECT_EQ(captured, (std::vector<std::string>{"Listed", "Back"}));
  for (const char* name : {"Back", "Listed"}) {
    EXPECT_EQ(Find(name)->Get<engine::Canvas>()->Mode(), engine::CanvasMode::Overlay) << name;
  }

  Effect("A")->ToggleBlur();
  EXPECT_EQ(a->GetFloat("_BlurEnabled"), 0);
  Effect("A")->ToggleBlur();
  EXPECT_EQ(a->GetFloat("_BlurEnabled"), 1);

  // B is still on, so the camera has to outlast A, while A's image loses its material.
  Effect("A")->SetEnabled(false);
  world.Step();
  EXPECT_TRUE(FindNode("LiquidGlassCaptureCamera"));
  EXPECT_FALSE(Find("Glass/A")->Get<engine::Image>()->material);
  Effect("B")->SetEnabled(false);
  world.Step();
  EXPECT_FALSE(FindNode("LiquidGlassCaptureCamera"));  // The last pane takes it with it.
}

TEST_F(LiquidGlassTest, AnUprightCaptureIsNotFlippedAndTheShaderIsToldSo) {
  // Set on a running pane: the camera and the shader value have to change together, or the picture
  // would be sampled upside down.
  Effect("A")->invertCaptureFlipY = true;
  world.Step();
  EXPECT_EQ(MaterialOf("A")->GetFloat("_CaptureFlipY"), 0);
  EXPECT_FALSE(FindNode("LiquidGlassCaptureCamera")->Get<engine::Camera>()->flipsVertically);
}

TEST_F(LiquidGlassTest, APaneSwitchedOffBeforeItsCaptureLeavesTheNextCaptureToAnother) {
  const auto before = MaterialOf("B")->GetTexture("_SceneTex");
  Find("Switch")->Get<Switcher>()->victim = Find("Glass/A");
  world.Step();  // A asks for the capture at the end of this frame, and goes before it comes.
  Find("Switch")->Get<Switcher>()->victim = {};
  // A scale of 1 needs a 1080 by 2400 texture, so a new one proves that B has captured again. If
  // A's request stayed pending after A was gone, B would keep the old texture.
  Effect("B")->captureScale = 1;
  world.Step();
  world.Step();
  const auto after = MaterialOf("B")->GetTexture("_SceneTex");
  ASSERT_TRUE(after);
  EXPECT_NE(after, before);
  EXPECT_EQ(after->Size(), Vec2(1080, 2400));
}

class StillGlassTest : public engine::WorldTest {};

TEST_F(StillGlassTest, DrawsNoNewFrames) {
  engine::Window window{{.screenSize = {100, 200}, .offscreen = true, .size = {100, 200}}};
  engine::Renderer& renderer = engine::Get<engine::Renderer>();
  renderer.Attach(window);
  Place(R"(
name: Root
children:
  - {name: Back, Canvas: {}, children: [{name: Lamp, rect: {width: 40, height: 40}, Image: {color: "#f2b24c"}}]}
  - {name: Glass, Canvas: {sortingOrder: 1}, children: [{name: Pane, Image: {}, LiquidGlassImageEffect: {BlurStrenght: 8}}]}
)");
  TakeErrors();
  world.Step();
  EXPECT_TRUE(renderer.Draw());
  // The first draw has used up the changes. Two steps with nothing altered must leave the renderer
  // nothing to draw, glass or no glass.
  world.Step();
  world.Step();
  EXPECT_FALSE(renderer.Draw());
  EXPECT_EQ(engine::FindNode("Root(Clone)/Back")->Get<engine::Canvas>()->Mode(), engine::CanvasMode::Overlay);
}

}  // namespace
}  // namespace game
