/*
 * Records openings in tap order until four are in, then refuses more.
 */
#include "game/minigames/games/burning/BurnOrder.h"

namespace game {

bool BurnOrder::Close(int index) {
  if (IsComplete()) return false;
  closed.push_back(index);
  return true;
}

}  // namespace game
