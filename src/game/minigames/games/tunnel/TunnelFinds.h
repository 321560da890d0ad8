#pragma once

#include <vector>

namespace game {

/// What the tunnel game has found: the sum of the finds' values and, for each slot, whether its find was picked.
struct TunnelFinds {
  static constexpr int kPicksToEnd = 4;

  /// False once four finds are in: the pick counts for nothing.
  bool Pick(int value, int slot);
  bool IsComplete() const { return count >= kPicksToEnd; }

  std::vector<int> slots;
  int sum = 0;
  int count = 0;
};

}  // namespace game
