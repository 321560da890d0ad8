/*
 * Marks the slot before adding its value, so a slot out of range throws with sum and count
 * unchanged.
 */
#include "game/minigames/games/tunnel/TunnelFinds.h"

namespace game {

bool TunnelFinds::Pick(int value, int slot) {
  if (IsComplete()) return false;
  slots.at(slot) = 1;
  sum += value;
  ++count;
  return true;
}

}  // namespace game
