#pragma once

#include <array>

namespace game {

/// Three objects go into the barricade; the second only after the first. Any other index is a decoy.
struct BarricadeRules {
  static constexpr int kParts = 3;

  /// Whether the object goes in now.
  bool Place(int index);
  bool IsComplete() const { return count == kParts; }

  std::array<int, kParts> placed{};
  int count = 0;
};

}  // namespace game
