/*
 * Fills each of three slots at most once, refusing slot 1 until slot 0 is filled.
 */
#include "game/minigames/games/barricade/BarricadeRules.h"

namespace game {

bool BarricadeRules::Place(int index) {
  if (count >= kParts || index < 0 || index >= kParts || placed[index] == 1) return false;
  if (index == 1 && placed[0] == 0) return false;
  placed[index] = 1;
  ++count;
  return true;
}

}  // namespace game
