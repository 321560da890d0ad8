#pragma once

#include <vector>

namespace game {

/// Seven switches, of which three turned on lock the panel for a check against the winning pattern.
struct SwitchPanel {
  enum class Check { Right, TryAgain, Wrong };

  static constexpr int kOnToLock = 3;
  /// Failed checks after which the next failed one loses.
  static constexpr int kFailedChecksAllowed = 2;

  /// Turns a switch over; true when it is now on.
  bool Toggle(int index);
  bool IsLocked() const { return activeToggle >= kOnToLock; }
  /// The check of the green button. After a failed check with tries left the switches are all off again.
  Check CheckPattern();

  std::vector<int> currentActiveToggle;
  std::vector<int> winActiveToggle;
  int activeToggle = 0;
  int numberOfAttempts = 0;  ///< Failed checks so far.
};

}  // namespace game
