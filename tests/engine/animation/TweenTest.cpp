/*
 * Checks tweens by the values they write while the world's clock runs: one awaited by a routine,
 * one that swings through a callback, and one stopped midway. The last test needs no world and
 * checks that random numbers repeat for a seed and keep to their ranges.
 */
#include "engine/animation/Tween.h"

#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/WorldTest.h"

namespace engine {
namespace {

using TweenTest = WorldTest;

// The flag belongs to the caller and must outlive the routine, which writes to it after the fade.
Routine FadeAndNote(Ref<Node> node, bool* isDone) {
  co_await FadeTo(node, 0.25f, 0.5s, Ease::Linear);
  *isDone = true;
}

TEST_F(TweenTest, AFadeCanBeAwaitedAndEndsAtItsAlpha) {
  const Ref<Node> node = Place("SpriteRenderer: {color: [1, 1, 1, 1]}");
  bool isDone = false;
  FadeAndNote(node, &isDone);
  world.RunFor(0.25s);
  // Half of the way from 1 to 0.25 is 0.625; the tolerance leaves room for a frame more or less.
  EXPECT_NEAR(node->Get<SpriteRenderer>()->color.a, 0.625f, 0.05f);
  EXPECT_FALSE(isDone);
  world.RunFor(0.3s);
  EXPECT_FLOAT_EQ(node->Get<SpriteRenderer>()->color.a, 0.25f);
  EXPECT_TRUE(isDone);
}

TEST_F(TweenTest, AYoYoGoesThereAndBackUntilItsTweensAreStopped) {
  const Ref<Node> node = Place("{}");
  YoYo(node, 1s, Ease::Linear, [node](float share) { node->SetLocalPosition({share, 0, 0}); });
  world.RunFor(1s);
  EXPECT_NEAR(node->LocalPosition().x, 1, 0.05f);
  world.RunFor(0.5s);
  EXPECT_NEAR(node->LocalPosition().x, 0.5f, 0.05f);
  world.RunFor(0.5s);
  EXPECT_NEAR(node->LocalPosition().x, 0, 0.05f);

  MoveTo(node, {0, 5, 0}, 1s, Ease::InOutSine);
  world.RunFor(0.5s);
  // The swing still sets the position too, so both tweens must stop for it to stay where it is.
  StopTweens(*node);
  const Vec3 stopped = node->LocalPosition();
  world.RunFor(1s);
  EXPECT_EQ(node->LocalPosition(), stopped);
  EXPECT_GT(stopped.y, 2);
  EXPECT_LT(stopped.y, 3);
}

TEST(RandomTest, RangesAreSeededAndWholeNumbersLeaveOutTheirLimit) {
  Random first(7);
  Random second(7);
  for (int draw = 0; draw < 1000; ++draw) {
    const int number = first.Int(2, 5);
    EXPECT_EQ(number, second.Int(2, 5));
    EXPECT_GE(number, 2);
    EXPECT_LT(number, 5);
    const float share = first.Float(-1, 1);
    EXPECT_EQ(share, second.Float(-1, 1));
    EXPECT_GE(share, -1);
    EXPECT_LE(share, 1);
  }
  // An empty range gives its start.
  EXPECT_EQ(first.Int(3, 3), 3);
  EXPECT_EQ(first.Float(2, 2), 2);
}

}  // namespace
}  // namespace engine
