/*
 * Sets `isStart` when the start's pop-ups are requested, and starts no step.
 */
#include "game/economy/PhpNewEveryDayNagrada.h"

namespace game {

void PhpNewEveryDayNagrada::LoadEverydaynagrada() { isStart = true; }

}  // namespace game
