#pragma once

#include <vector>

namespace game {

/// Four openings closed in either of two orders save the house.
struct BurnOrder {
  static constexpr int kTapsToEnd = 4;

  /// False once the fourth is closed.
  bool Close(int index);
  bool IsComplete() const { return std::ssize(closed) >= kTapsToEnd; }
  bool IsSaved() const { return closed == first || closed == second; }

  std::vector<int> first;
  std::vector<int> second;
  std::vector<int> closed;
};

}  // namespace game
