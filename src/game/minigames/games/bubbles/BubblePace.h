#pragma once

#include <array>
#include <optional>

namespace game {

/// How the bubble game speeds up as the player taps: five stages by the number of bubbles tapped, each with its own
/// rise time and spawn offset, and one danger signal on the way.
struct BubblePace {
  static constexpr int kStages = 6;
  /// The bar moves by this much for a tap, and for a true bubble that escapes.
  static constexpr float kTapStep = 0.1f;
  static constexpr float kEscapeStep = 0.05f;

  /// The stage for so many taps: 0 below 5, then 1 to 5.
  static int StageOf(int taps);
  /// What one spawn cycle does at this count of taps: the new rise time when the stage changes, and whether the
  /// danger signal is given now. The signal is given once.
  struct Step {
    std::optional<float> riseTime;
    bool danger = false;
  };
  Step Advance(int taps);

  std::array<float, kStages> _speedNew{};
  std::array<float, kStages> _speedForSpawn{};
  float c = 0;  ///< The spawn offset: cycles every 1 - c seconds, drift every 2 - c.
  bool red = false;
};

}  // namespace game
