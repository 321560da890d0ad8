/*
 * Poses a two-bone skeleton, described in inline JSON, and checks where its one attachment is
 * drawn as clips, queue and skin change. The component is driven through a stepped world, and its
 * position is read back from a draw list. Malformed data is tried separately on the parser.
 */
#include "engine/render/Skeleton.h"

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/SkeletonData.h"
#include "tests/engine/render/Stage.h"

namespace engine {
namespace {

// The hand lies 100 units from the root, which the tests expect at a distance of 1 when drawn.
constexpr const char* kArm = R"({
  "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "x": 100}],
  "slots": [{"name": "hand", "bone": "hand", "attachment": "glove"}],
  "skins": [{"name": "default", "attachments": {"hand": {"glove": {"width": 2, "height": 2}}}},
            {"name": "long", "attachments": {"hand": {"glove": {"x": 100, "width": 2, "height": 2}}}}],
  "animations": {
    "raise": {"bones": {"root": {"rotate": [{"value": 0}, {"time": 1, "value": 180}]}}},
    "idle": {"bones": {"hand": {"translate": [{"y": 100, "curve": "stepped"}, {"time": 1}]}}}}})";

testing::AssertionResult HandIsAt(const Skeleton& skeleton, Vec2 expected) {
  DrawList list;
  list.BeginPass({});
  skeleton.Draw(Painter(list, {}));
  // Any corner will do: a glove of 2 by 2 units reaches about 0.014 from its centre, well within
  // the tolerance.
  const Vec2 hand = list.Vertices().at(0).position;
  return testing::AssertionResult(glm::distance(hand, expected) < 0.1f) << hand.x << ", " << hand.y;
}

TEST(Skeleton, PlaysQueuedClipsInTheChosenSkinAndRefusesUnknownNames) {
  Stage stage;
  stage.assets["arm"] = SkeletonData::Parse(kArm);
  stage.Open("- {name: Arm, Skeleton: {data: arm}}");
  Skeleton& arm = *FindNode("Arm")->Get<Skeleton>();
  EXPECT_TRUE(HandIsAt(arm, {1, 0}));

  arm.Play("raise", false);
  arm.Queue("idle", true);
  arm.Play("missing", true);
  // Halfway through the turn of 180 degrees the arm stands at 90, so (1, 0) becomes (0, 1).
  stage.world.RunFor(0.5s);
  EXPECT_TRUE(HandIsAt(arm, {0, 1}));

  arm.SetSkin("long");
  arm.SetSkin("missing");
  // The queued clip has taken over: bone at (1, 1), plus 1 from the long skin.
  stage.world.RunFor(2s);
  EXPECT_EQ(arm.CurrentClip(), "idle");
  EXPECT_TRUE(HandIsAt(arm, {2, 1}));
}

TEST(Skeleton, RefusesBrokenFiles) {
  for (const char* json : {"", "[]", R"({"bones": [{"name": "a", "parent": "a"}]})",
                           R"({"bones": [], "slots": [{"name": "a", "bone": "b"}]})"}) {
    EXPECT_ANY_THROW(SkeletonData::Parse(json)) << json;
  }
}

}  // namespace
}  // namespace engine
