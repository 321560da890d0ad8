/*
 * Checks the two halves of the lighthouse game: the board of sockets, and the ropes. The board
 * tests go through a try as Put, EndTry, NewTry, the order the board relies on to accept drops
 * again. The rope tests let a simulation run until it settles and then compare positions within a
 * tolerance, first on bare segments and then on linked bodies in a scene.
 */
#include <gmock/gmock.h>

#include "engine/render/LineRenderer.h"
#include "engine/scene/Template.h"
#include "game/minigames/games/lighthouse/Rope.h"
#include "game/minigames/games/lighthouse/SocketBoard.h"
#include "tests/engine/WorldTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using Check = SocketBoard::Check;

// right holds the item each socket wants, and -1 in placed marks an empty socket.
SocketBoard FourSockets() { return {.right = {2, 0, 3, 1}, .placed = {-1, -1, -1, -1}, .triesLeft = 2}; }

TEST(LighthouseTest, AnItemMovedToAnotherSocketLeavesTheFirstEmpty) {
  SocketBoard board = FourSockets();
  EXPECT_TRUE(board.Put(0, 2).empty());
  // Put takes the socket and then the item, and returns the sockets it emptied. Item 2 leaves
  // socket 0 for socket 3.
  EXPECT_THAT(board.Put(3, 2), ElementsAre(0));
  EXPECT_THAT(board.placed, ElementsAre(-1, -1, -1, 2));
  EXPECT_FALSE(board.IsFull());
}

TEST(LighthouseTest, AWrongSetGivesOneRetryAndTheRightOneWins) {
  SocketBoard board = FourSockets();
  // Item n goes into socket n, which fits none of {2, 0, 3, 1}: the board is full and entirely
  // wrong.
  for (int socket = 0; socket < 4; ++socket) board.Put(socket, socket);
  EXPECT_TRUE(board.IsFull());
  EXPECT_EQ(board.EndTry(), Check::TryAgain);
  board.NewTry();
  EXPECT_THAT(board.placed, ElementsAre(-1, -1, -1, -1));
  for (int socket = 0; socket < 4; ++socket) board.Put(socket, board.right[socket]);
  EXPECT_EQ(board.EndTry(), Check::Solved);

  SocketBoard unlucky = FourSockets();
  unlucky.EndTry();
  unlucky.NewTry();
  EXPECT_EQ(unlucky.EndTry(), Check::Lost);
}

TEST(LighthouseTest, ATryEndsOnceAndALateDropIsNoMove) {
  SocketBoard board = FourSockets();
  board.Put(0, 2);
  EXPECT_EQ(board.EndTry(), Check::TryAgain);
  board.Put(1, 0);
  EXPECT_THAT(board.placed, ElementsAre(2, -1, -1, -1));
  // A second EndTry before NewTry gives nothing and costs nothing, so triesLeft falls from 2 to 1
  // only once.
  EXPECT_EQ(board.EndTry(), std::nullopt);
  EXPECT_EQ(board.triesLeft, 1);
}

TEST(LighthouseTest, ARopeHangsBetweenItsEndsAtAboutItsLength) {
  std::vector<RopeSegment> rope;
  // Ten points with nine gaps of 0.15 make 1.35 units of rope, starting straight down. Its ends
  // are then held 0.9 apart, so the slack has to sag in the middle.
  for (int index = 0; index < 10; ++index) rope.emplace_back(engine::Vec2(0, -0.15f * static_cast<float>(index)));
  for (int step = 0; step < 200; ++step) StepRope(rope, {0, 0}, {0.9f, 0}, 0.15f, 0.02f);
  EXPECT_EQ(rope.front().posNow, engine::Vec2(0, 0));
  EXPECT_NEAR(rope.back().posNow.x, 0.9f, 0.05f);
  EXPECT_LT(rope[5].posNow.y, -0.3f);
  for (size_t index = 1; index < rope.size(); ++index) {
    EXPECT_NEAR(glm::distance(rope[index].posNow, rope[index - 1].posNow), 0.15f, 0.03f);
  }
}

class ChainOfLinksTest : public engine::WorldTest {};

TEST_F(ChainOfLinksTest, TheLinksHangOneFromAnotherAndFollowTheEndTheyAreMadeFrom) {
  const engine::Ref<engine::Node> scene = Place(R"(
    name: Scene
    children:
      - {name: Hook, position: [0, 2], RigidBody2D: {isKinematic: true}}
      - {name: Towards, position: [1.2, 2]}
      - name: Chain
        Rope2DCreator: {segmentsCount: 6, pointA: Hook, pointB: Towards}
        RopeLine: {}
        LineRenderer: {})");
  const engine::Ref<Rope2DCreator> chain = scene->Find("Chain")->Get<Rope2DCreator>();
  // The template is set through the type's field table. The cast has to name the field's exact
  // type, because nothing checks it.
  auto& link = *static_cast<std::shared_ptr<engine::Template>*>(chain->Type().FindField("hingeTemplate")->In(&*chain));
  link = Build("{name: Link, RigidBody2D: {linearDamping: 0.5, angularDamping: 0.5}, HingeJoint2D: {}}");
  chain->GenerateRope();
  ASSERT_EQ(chain->segments.size(), 6u);
  // Six links share the 1.2 units from Hook to Towards, 0.2 apart, so link 3 starts at 0.6.
  EXPECT_EQ(chain->segments[3]->WorldPosition(), engine::Vec3(0.6f, 2, 0));

  const engine::Ref<engine::Node> hook = scene->Find("Hook");
  world.RunFor(1s);
  hook->SetWorldPosition({-1, 1, 0});
  // The damping needs this long to still the swing. The last link then hangs five gaps of 0.2, one
  // unit, below the hook at (-1, 1).
  world.RunFor(30s);
  const engine::Vec3 tip = chain->segments.back()->WorldPosition();
  EXPECT_NEAR(tip.x, -1, 0.03f);
  EXPECT_NEAR(tip.y, 0, 0.03f);
  const auto& line = scene->Find("Chain")->Get<engine::LineRenderer>()->points;
  ASSERT_EQ(line.size(), 6u);
  EXPECT_EQ(line.back(), engine::Vec2(tip));
}

}  // namespace
}  // namespace game
