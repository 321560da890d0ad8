/*
 * Records the picks of a five-flower puzzle as a string of digits and compares it place by place
 * with the right one.
 */
#include "game/minigames/games/flowers/FlowerOrder.h"

namespace game {

bool FlowerOrder::Pick(Flower flower) {
  if (IsPicked(flower) || IsComplete()) return false;
  picked.at(static_cast<size_t>(flower)) = true;
  ++a;
  otvet += CodeOf(flower);
  ++colvoOtvetov;
  return true;
}

bool FlowerOrder::LastPickInPlace() const {
  if (a < 1 || a > std::ssize(otvet)) return true;
  // With `otvet` "13" and `a` 2, '3' is held against '2', so the pick is out of place.
  return otvet.at(static_cast<size_t>(a - 1)) == static_cast<char>('0' + a);
}

int FlowerOrder::Matches() const {
  int matches = 0;
  for (int place = 0; place < kFlowers; ++place) {
    if (otvet.at(static_cast<size_t>(place)) == trueOtvet.at(static_cast<size_t>(place))) ++matches;
  }
  return matches;
}

}  // namespace game
