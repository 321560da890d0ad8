#include "game/jigsaw/board/JigsawTweens.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "tests/engine/WorldTest.h"

namespace game {
namespace {

using engine::Node;
using engine::Ref;

class JigsawTweensTest : public engine::WorldTest {
 protected:
  /// Steps frames of 1/60 s until the tween rests, and returns how many.
  int PlayOut(const TweenBase& tween) {
    int frames = 0;
    while (tween.IsPlaying() && frames < 1000) {
      world.Step();
      ++frames;
    }
    return frames;
  }
};

TEST_F(JigsawTweensTest, PlaysForwardAndBackAndTurnsInMidPlayWithoutAJump) {
  const Ref<Node> node = Node::Create("Fading");
  node->Add<engine::Image>();
  const Ref<AlphaTween> tween = node->Add<AlphaTween>();
  tween->playbackTime = 0.5f;
  std::vector<float> heard;
  tween->onProgress.Add([&](float progress) { heard.push_back(progress); });

  tween->PlayForward(false);
  EXPECT_EQ(node->Get<engine::Image>()->color.a, 0);
  PlayOut(*tween);
  EXPECT_EQ(node->Get<engine::Image>()->color.a, 1);
  EXPECT_EQ(heard.back(), 1);

  tween->PlayForward(false);  // A finished play starts again from `from`.
  EXPECT_EQ(node->Get<engine::Image>()->color.a, 0);
  for (int frame = 0; frame < 8; ++frame) world.Step();  // About a quarter of the way.
  const float midway = node->Get<engine::Image>()->color.a;
  tween->PlayBackward(false);
  EXPECT_NEAR(node->Get<engine::Image>()->color.a, midway, 1e-5f);
  EXPECT_NEAR(tween->Value(), 1 - midway, 1e-5f);
  PlayOut(*tween);
  EXPECT_EQ(node->Get<engine::Image>()->color.a, 0);
  EXPECT_EQ(heard.back(), 0);
}

TEST_F(JigsawTweensTest, RepeatsAndCurves) {
  const Ref<Node> node = Node::Create("Pulse");
  const Ref<ScaleTween> scale = node->Add<ScaleTween>();
  scale->from = engine::Vec3(1);
  scale->to = engine::Vec3(2);
  scale->curve = engine::Curve({{0, 0}, {0.5f, 1.2f}, {1, 1}});
  scale->PlayForward(true);
  for (int frame = 0; frame < 9; ++frame) world.Step();
  EXPECT_NEAR(node->Scale().x, 2.2f, 0.05f);  // The curve overshoots, and so does the scale.

  const Ref<AlphaTween> alpha = node->Add<AlphaTween>();
  node->Add<engine::GraphicGroup>();
  alpha->customObjects = {node};
  alpha->Initialize();
  alpha->curve = engine::Curve({{0, 0}, {0.5f, 1.2f}, {1, 1}});
  alpha->AtProgress(0.5f);
  EXPECT_EQ(node->Get<engine::GraphicGroup>()->alpha, 1);  // Alpha stops at `to`; the group takes it first.

  const Ref<ValueTween> value = node->Add<ValueTween>();
  value->from = 5;
  value->repeat = RepeatType::PING_PONG;
  std::vector<float> values;
  value->onValue.Add([&](float v) { values.push_back(v); });
  value->PlayForward(true);
  for (int frame = 0; frame < 25; ++frame) world.Step();  // Past the first end, on the way back.
  EXPECT_TRUE(value->IsPlaying());
  EXPECT_EQ(value->playbackDirection, PlaybackDirection::BACKWARD);
  value->StopTween(true);
  EXPECT_EQ(values.back(), 0);  // Reset tells 0, not `from`.
}

}  // namespace
}  // namespace game
