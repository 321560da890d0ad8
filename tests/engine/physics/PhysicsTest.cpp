#include "engine/physics/Physics.h"
#include "tests/engine/WorldTest.h"

namespace engine {
namespace {

constexpr float kLink = 0.2f;
constexpr int kLinks = 5;

/// Five links, slowed a little by the air, laid out to the right of a hook, each pinned halfway to the one before it,
/// the first to the hook.
class ChainTest : public WorldTest {
 protected:
  void Build(std::string_view hook) {
    root = Place(fmt::format(R"(
      name: Root
      children:
        - {{name: Hook, {}}}
        - each: [0, 0.2, 0.4, 0.6, 0.8]
          name: "Link${{index}}"
          position: [$item, 0]
          RigidBody2D: {{linearDamping: 0.5, angularDamping: 0.5}}
          HingeJoint2D: {{anchor: [-0.1, 0]}})",
                             hook));
    for (int index = 0; index < kLinks; ++index) links.push_back(root->Find(fmt::format("Link{}", index)));
    const Ref<RigidBody2D> hookBody = root->Find("Hook")->Get<RigidBody2D>();
    if (hookBody) links.front()->Get<HingeJoint2D>()->Connect(hookBody);
    for (int index = 1; index < kLinks; ++index) {
      links[index]->Get<HingeJoint2D>()->Connect(links[index - 1]->Get<RigidBody2D>());
    }
  }

  Vec2 At(int index) const { return Vec2(links.at(index)->WorldPosition()); }
  float LongestGap() const {
    float longest = glm::distance(At(0), Vec2(-0.1f, 0));
    for (int index = 1; index < kLinks; ++index) longest = std::max(longest, glm::distance(At(index), At(index - 1)));
    return longest;
  }

  Ref<Node> root;
  std::vector<Ref<Node>> links;
};

TEST_F(ChainTest, LinksFallSwingAndComeToHangBelowTheirPinAtTheirLength) {
  Build("position: [-0.1, 0]");
  int crossings = 0;
  bool wasLeft = false;
  for (int step = 0; step < 300; ++step) {
    world.RunFor(0.02s);
    EXPECT_LT(LongestGap(), kLink * 1.05f) << step;
    const bool isLeft = At(kLinks - 1).x < -0.1f;
    crossings += step > 0 && isLeft != wasLeft;
    wasLeft = isLeft;
  }
  // The free end swings to and fro under the pin before it settles.
  EXPECT_GE(crossings, 3);
  world.RunFor(40s);
  EXPECT_NEAR(At(kLinks - 1).x, -0.1f, 0.02f);
  EXPECT_NEAR(At(kLinks - 1).y, -0.9f, 0.03f);
  // Each link turns with the chain: hanging, they point down.
  EXPECT_NEAR(links.back()->Rotation().z, -90, 3);
}

TEST_F(ChainTest, AChainHungFromAMovingEndFollowsIt) {
  Build("position: [-0.1, 0], RigidBody2D: {isKinematic: true}");
  world.RunFor(20s);
  const Ref<Node> hook = root->Find("Hook");
  // Dragged away, the hook keeps the first link pinned to it at every step, and nothing pushes the hook.
  for (int step = 1; step <= 50; ++step) {
    hook->SetWorldPosition({-0.1f + 0.04f * static_cast<float>(step), 0, 0});
    Get<Physics>().Step(0.02f);
    EXPECT_LT(glm::distance(links.front()->ToWorld() * Vec2(-0.1f, 0), Vec2(hook->WorldPosition())), 0.005f) << step;
  }
  EXPECT_EQ(hook->WorldPosition(), Vec3(1.9f, 0, 0));
  world.RunFor(40s);
  EXPECT_NEAR(At(kLinks - 1).x, 1.9f, 0.03f);
  EXPECT_NEAR(At(kLinks - 1).y, -0.9f, 0.03f);

  // Without its hook the chain drops, rather than being pinned where the hook's point would be in the world.
  hook->Destroy();
  world.RunFor(0.5s);
  EXPECT_NEAR(At(0).x, 1.9f, 0.1f);
  EXPECT_LT(At(0).y, -0.8f);
}

}  // namespace
}  // namespace engine
