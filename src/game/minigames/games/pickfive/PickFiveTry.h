#pragma once

#include <optional>
#include <vector>

namespace game {

/// One try of the pick-five game: five right items win it, one wrong item loses it.
struct PickFiveTry {
  enum class Outcome { Going, Won, Lost };

  static constexpr int kWinPickCount = 5;

  /// Nothing, for an item already picked in this try.
  std::optional<Outcome> Pick(int index);
  void Reset() { picked.clear(); }

  std::vector<int> wrong;
  std::vector<int> picked;
};

}  // namespace game
