/*
 * Strikes found items off the list and ends the search by count or by an empty scene.
 */
#include "game/minigames/games/itemsearch/ItemSearch.h"

#include <algorithm>

namespace game {

bool ItemSearch::AnyLeft() const { return std::ranges::find(present, true) != present.end(); }

bool ItemSearch::Take(int index) {
  present.at(index) = false;
  ++taken;
  return taken == attempts || !AnyLeft();
}

}  // namespace game
