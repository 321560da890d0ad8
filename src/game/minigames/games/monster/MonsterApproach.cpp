/*
 * Both methods return true only for the call that moves the outcome away from Open, so a caller
 * acts on it once.
 */
#include "game/minigames/games/monster/MonsterApproach.h"

namespace game {

bool MonsterApproach::ArrowLands(bool onHead) {
  if (outcome != Outcome::Open) return false;
  if (!onHead) {
    missed = true;
    return false;
  }
  outcome = Outcome::Won;
  return true;
}

bool MonsterApproach::ApproachEnds() {
  if (outcome != Outcome::Open) return false;
  outcome = Outcome::Lost;
  return true;
}

}  // namespace game
