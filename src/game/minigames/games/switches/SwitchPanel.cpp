/*
 * Keeps the switch states and the count of those turned on in step, and judges a check.
 */
#include "game/minigames/games/switches/SwitchPanel.h"

#include <algorithm>

namespace game {

bool SwitchPanel::Toggle(int index) {
  int& state = currentActiveToggle.at(index);
  state = state == 1 ? 0 : 1;
  activeToggle += state == 1 ? 1 : -1;
  return state == 1;
}

SwitchPanel::Check SwitchPanel::CheckPattern() {
  if (currentActiveToggle == winActiveToggle) return Check::Right;
  // Starting from 0, the first two failed checks give TryAgain and the third gives Wrong.
  if (numberOfAttempts >= kFailedChecksAllowed) return Check::Wrong;
  ++numberOfAttempts;
  activeToggle = 0;
  std::ranges::fill(currentActiveToggle, 0);
  return Check::TryAgain;
}

}  // namespace game
