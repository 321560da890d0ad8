/*
 * Plays animators and tweens in a small world and checks the values they leave on nodes and
 * components as its clock moves on. Most tests author a controller in YAML, place a node with it,
 * and act on the animator through triggers, parameters or a new controller between runs of the
 * clock. `Lamp` stands at the receiving end: tracks write its fields and calls reach its handler.
 */
#include "engine/animation/Tween.h"
#include "tests/engine/WorldTest.h"

namespace engine {
namespace {

class Lamp : public Component {
 public:
  static void Describe(Schema<Lamp>& schema) {
    schema.Field("color", &Lamp::color);
    schema.Field("word", &Lamp::word);
    schema.Handler("Ring", &Lamp::Ring);
  }
  void Ring() { ++rings; }

  Color color;
  std::string word;
  // Left out of the schema, so it counts nothing but the calls of the handler.
  int rings = 0;
};
REGISTER_COMPONENT(Lamp);

using AnimatorTest = WorldTest;

TEST_F(AnimatorTest, AClipBlendsSwitchesAndCallsThenRests) {
  const Ref<Node> node = Place(R"(
    position: [0, 10]
    Lamp: {}
    children: [{name: Glow, active: false}]
    Animator:
      controller:
        calls: {0: Ring, 1: Ring}
        tracks:
          - {field: Lamp.color.a, ease: linear, keys: {0: 0, 1: 1}}
          - {field: position.y, relative: true, keys: {0: 0, 1: 5}}
          - {field: Lamp.word, keys: {0: dim, 0.5: bright}}
          - {target: Glow, field: active, keys: {0.75: true}})");
  const Ref<Lamp> lamp = node->Get<Lamp>();
  world.RunFor(0.5s);
  EXPECT_NEAR(lamp->color.a, 0.5f, 1e-3f);
  EXPECT_EQ(lamp->word, "bright");
  EXPECT_FALSE(node->Child(0)->IsActive());

  world.RunFor(0.5s);
  EXPECT_EQ(lamp->color.a, 1);
  EXPECT_TRUE(node->Child(0)->IsActive());
  // The clip ended at 1 s, so a value set by hand must last. A clip that still wrote would bring
  // it back to 1.
  lamp->color.a = 0.2f;
  world.RunFor(1s);
  EXPECT_EQ(lamp->color.a, 0.2f);
  EXPECT_EQ(lamp->rings, 2);

  const Ref<Animator> animator = node->Get<Animator>();
  // Setting the same controller plays the clip again: two more calls make 4. The relative track
  // counts from the authored 10 once more, so y ends at 15, not at 20.
  animator->SetController(animator->GetController());
  world.RunFor(1s);
  EXPECT_EQ(lamp->rings, 4);
  EXPECT_EQ(node->LocalPosition().y, 15);
}

TEST_F(AnimatorTest, TheLengthIsRightAtOnce) {
  const Ref<Animator> animator = Place("{active: false, Animator: {speed: 2}}")->Get<Animator>();
  animator->SetController(Animation::FromCurves({{"scale.x", Curve::Between(0, 1, 0.8f, 2)}}));
  // The length is the curve's own, not divided by the speed; at speed 2 the 0.8 s are over after
  // 0.4 s.
  EXPECT_EQ(animator->StateLength(), 0.8f);
  animator->GetNode().SetActive(true);
  world.RunFor(0.4s);
  EXPECT_EQ(animator->GetNode().Scale().x, 2);
}

TEST_F(AnimatorTest, StatesFollowParametersAndLoopsCallEveryLap) {
  const Ref<Node> node = Place(R"(
    Lamp: {}
    Animator:
      controller:
        parameters: {Pose: 0}
        states: [{name: Idle, loop: true, length: 0.5, calls: {0: Ring}}, {name: Jump, length: 0.2}, {name: Night}]
        transitions: [{to: Jump, trigger: Go}, {from: Jump, to: Idle}, {to: Night, when: {Pose: 3}}])");
  const Ref<Animator> animator = node->Get<Animator>();
  world.RunFor(1.2s);
  // Laps of 0.5 s begin at 0, 0.5 and 1.0 s within the 1.2 s, and each one rings.
  EXPECT_EQ(node->Get<Lamp>()->rings, 3);
  animator->SetTrigger("Go");
  world.Step();
  EXPECT_EQ(animator->StateName(), "Jump");
  // The way back to Idle has no trigger and no condition, so it is taken once Jump's 0.2 s are
  // over.
  world.RunFor(0.3s);
  EXPECT_EQ(animator->StateName(), "Idle");
  animator->SetParameter("Pose", 3);
  world.Step();
  EXPECT_EQ(animator->StateName(), "Night");
}

// A game that plays a round again puts its pieces back this way: a trigger set and not yet taken, and a state reached
// by parameters, are both forgotten.
TEST_F(AnimatorTest, ReplayGoesBackToTheFirstStateWithTheAuthoredParameters) {
  const Ref<Node> node = Place(R"(
    scale: 1
    Animator:
      controller:
        parameters: {Pose: 0, Pick: 0}
        states:
          - {name: Idle, loop: true, length: 1, tracks: [{field: scale.x, keys: {0: 1}}]}
          - {name: Picked, length: 0.2, tracks: [{field: scale.x, keys: {0: 0}}]}
        transitions: [{from: Idle, to: Picked, trigger: Pick, when: {Pose: 1}}])");
  const Ref<Animator> animator = node->Get<Animator>();
  animator->SetParameter("Pose", 1);
  animator->SetTrigger("Pick");
  world.Step();
  EXPECT_EQ(animator->StateName(), "Picked");
  EXPECT_EQ(node->Scale().x, 0);

  // No transition leaves Picked, so this trigger is still waiting when the replay comes.
  animator->SetTrigger("Pick");
  animator->Replay();
  EXPECT_EQ(animator->StateName(), "Idle");
  EXPECT_EQ(animator->Parameter("Pick"), 0);
  EXPECT_EQ(animator->Parameter("Pose"), 0);
  world.Step();
  EXPECT_EQ(node->Scale().x, 1);
  // The pose alone now meets the condition, so a trigger that outlived the replay would show here
  // as Picked.
  animator->SetParameter("Pose", 1);
  world.Step();
  EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(AnimatorTest, ATweenReplacesOnlyItsOwnKind) {
  const Ref<Node> node = Node::Create("Node");
  MoveTo(node, Vec3(100), 2s);
  ScaleTo(node, Vec3(3), 2s);
  // Takes the place of the first move and leaves the scaling alone. Were both moves running, the
  // longer one would end at 100.
  MoveTo(node, Vec3(1), 1s);
  world.RunFor(2.1s);
  EXPECT_EQ(node->LocalPosition(), Vec3(1));
  EXPECT_EQ(node->Scale(), Vec3(3));
}

}  // namespace
}  // namespace engine
