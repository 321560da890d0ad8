#pragma once

#include <optional>
#include <vector>

namespace game {

/// The sockets and tries of the lighthouse game, apart from the scene. An item is known by its index, a socket by its
/// place in the row; -1 is an empty socket.
struct SocketBoard {
  enum class Check { Solved, TryAgain, Lost };

  static constexpr int kEmpty = -1;

  /// Puts the item into the socket. Returns the sockets that it came out of, now empty again. Once the try is over,
  /// nothing is placed: a late drop is no move.
  std::vector<int> Put(int socket, int item);
  bool IsFull() const;
  /// Ends the try: one try fewer, and whether the arrangement is the right one. A try ends once: the full sockets and
  /// the end of its minute cannot both cost a try.
  std::optional<Check> EndTry();
  /// Empties the sockets for the next try.
  void NewTry();

  std::vector<int> right;
  std::vector<int> placed;
  int triesLeft = 2;
  bool isTryOver = false;
};

}  // namespace game
