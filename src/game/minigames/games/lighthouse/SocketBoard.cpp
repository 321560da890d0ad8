/*
 * Keeps which item lies in which socket, and judges each try once against the right order.
 */
#include "game/minigames/games/lighthouse/SocketBoard.h"

#include <algorithm>
#include <utility>

namespace game {

std::vector<int> SocketBoard::Put(int socket, int item) {
  std::vector<int> left;
  if (isTryOver) return left;
  placed.at(socket) = item;
  // Item 4 moved from socket 0 to socket 2 now stands twice, so socket 0 is emptied and returned.
  if (std::ranges::count(placed, item) != 2) return left;
  for (int other = 0; other < static_cast<int>(placed.size()); ++other) {
    if (other == socket || placed[other] != item) continue;
    placed[other] = kEmpty;
    left.push_back(other);
  }
  return left;
}

bool SocketBoard::IsFull() const { return std::ranges::count(placed, kEmpty) == 0; }

std::optional<SocketBoard::Check> SocketBoard::EndTry() {
  if (std::exchange(isTryOver, true)) return std::nullopt;
  --triesLeft;
  // Compared before the tries are looked at, so a right order on the last try still wins.
  if (placed == right) return Check::Solved;
  return triesLeft > 0 ? Check::TryAgain : Check::Lost;
}

void SocketBoard::NewTry() {
  std::ranges::fill(placed, kEmpty);
  isTryOver = false;
}

}  // namespace game
