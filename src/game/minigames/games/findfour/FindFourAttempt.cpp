/*
 * Counts taps and true finds, and decides an attempt only on its last allowed tap, even if four
 * were found earlier.
 */
#include "game/minigames/games/findfour/FindFourAttempt.h"

namespace game {

FindFourAttempt::Outcome FindFourAttempt::Tap(bool isTrue) {
  if (isTrue) ++trueFound;
  if (++taps != tapsAllowed) return Outcome::Going;
  if (trueFound >= TRUE_COUNT) return attemptsLeft == 1 ? Outcome::WonOnTheLast : Outcome::Won;
  if (--attemptsLeft == 0) return Outcome::Lost;
  taps = 0;
  trueFound = 0;
  return Outcome::TryAgain;
}

}  // namespace game
