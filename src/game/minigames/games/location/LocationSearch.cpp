/*
 * Works out, apart from the scene, how far a drag may pan the location and which taps count as
 * finds.
 */
#include "game/minigames/games/location/LocationSearch.h"

namespace game {

std::optional<float> LocationPan::Step(float drag, float leftStop, float rightStop, float leftEdge, float rightEdge) {
  if (leftStop >= leftEdge) stopMoveleft = drag < 0;
  bool mayMove = true;
  if (rightStop <= rightEdge) {
    stopMoveRight = drag > 0;
    mayMove = !stopMoveRight;
  } else if (stopMoveRight) {
    mayMove = false;
  }
  if (!mayMove || stopMoveleft || drag == 0) return std::nullopt;
  // A drag of 50 pixels to the right gives -0.5, so the location goes left.
  return drag / -kPixelsPerUnit;
}

bool LocationFinds::Reveal(int index, bool isValuable) {
  if (allobjectsForTap.at(index) == 1) return false;
  allobjectsForTap[index] = 1;
  if (isValuable) ++value;
  ++popitki;
  return true;
}

}  // namespace game
