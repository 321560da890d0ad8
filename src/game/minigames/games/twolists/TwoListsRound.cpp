/*
 * Turns single picks into attempts and an outcome, and taps into double taps. `AfterPick` belongs
 * once after each accepted `Pick`, since every call made while both picks stand counts an attempt.
 */
#include "game/minigames/games/twolists/TwoListsRound.h"

namespace game {
namespace {
/// Taps are timed in seconds of real time, which a float would round.
constexpr double kTimeSlack = 1e-9;
}  // namespace

bool TwoListsRound::Pick(bool inRightList, bool isRight) {
  bool& chosen = inRightList ? rightChosen : leftChosen;
  if (chosen) return false;
  chosen = true;
  (inRightList ? rightRight : leftRight) = isRight;
  return true;
}

TwoListsRound::Outcome TwoListsRound::AfterPick() {
  if (!leftChosen || !rightChosen) return Outcome::Waiting;
  ++completed;
  if (completed < attempts) return Outcome::NextAttempt;
  if (completed > attempts) return Outcome::Waiting;
  return leftRight && rightRight ? Outcome::Won : Outcome::Lost;
}

void TwoListsRound::NextAttempt() { leftChosen = rightChosen = false; }

bool DoubleTap::Tap(double now) {
  // With taps at 1.0 and 1.3 the difference comes out slightly above 0.3, and the slack still
  // accepts it.
  if (now - lastTap <= window + kTimeSlack) {
    lastTap = kNoTap;
    return true;
  }
  lastTap = now;
  return false;
}

}  // namespace game
