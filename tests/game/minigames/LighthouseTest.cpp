#include <gmock/gmock.h>

#include "game/minigames/games/lighthouse/Rope.h"
#include "game/minigames/games/lighthouse/SocketBoard.h"

namespace game {
namespace {

using testing::ElementsAre;
using Check = SocketBoard::Check;

SocketBoard FourSockets() { return {.right = {2, 0, 3, 1}, .placed = {-1, -1, -1, -1}, .triesLeft = 2}; }

TEST(LighthouseTest, AnItemMovedToAnotherSocketLeavesTheFirstEmpty) {
  SocketBoard board = FourSockets();
  EXPECT_TRUE(board.Put(0, 2).empty());
  EXPECT_THAT(board.Put(3, 2), ElementsAre(0));
  EXPECT_THAT(board.placed, ElementsAre(-1, -1, -1, 2));
  EXPECT_FALSE(board.IsFull());
}

TEST(LighthouseTest, AWrongSetGivesOneRetryAndTheRightOneWins) {
  SocketBoard board = FourSockets();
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
  EXPECT_EQ(board.EndTry(), std::nullopt);
  EXPECT_EQ(board.triesLeft, 1);
}

TEST(LighthouseTest, ARopeHangsBetweenItsEndsAtAboutItsLength) {
  std::vector<RopeSegment> rope;
  for (int index = 0; index < 10; ++index) rope.emplace_back(engine::Vec2(0, -0.15f * static_cast<float>(index)));
  for (int step = 0; step < 200; ++step) StepRope(rope, {0, 0}, {0.9f, 0}, 0.15f, 0.02f);
  EXPECT_EQ(rope.front().posNow, engine::Vec2(0, 0));
  EXPECT_NEAR(rope.back().posNow.x, 0.9f, 0.05f);
  EXPECT_LT(rope[5].posNow.y, -0.3f);
  for (size_t index = 1; index < rope.size(); ++index) {
    EXPECT_NEAR(glm::distance(rope[index].posNow, rope[index - 1].posNow), 0.15f, 0.03f);
  }
}

}  // namespace
}  // namespace game
