/*
 * Counts true taps toward the win; a false tap costs an attempt and, if one remains, clears that
 * count.
 */
#include "game/minigames/games/rocks/RockAttempts.h"

namespace game {

RockAttempts::Outcome RockAttempts::Tap(bool isTrue) {
  if (isTrue) return ++trueTaps >= TRUE_COUNT ? Outcome::Won : Outcome::Going;
  if (--attempts != 0) {
    trueTaps = 0;
    return Outcome::Replay;
  }
  return Outcome::Lost;
}

}  // namespace game
