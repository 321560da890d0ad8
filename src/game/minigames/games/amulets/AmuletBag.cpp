/*
 * Keeps the bag's count and finds the amulet under a pointer, using plain positions and no scene.
 */
#include "game/minigames/games/amulets/AmuletBag.h"

#include <algorithm>

namespace game {

bool IsInsideSquare(engine::Vec2 point, engine::Vec2 centre, float half) {
  return centre.x - half < point.x && point.x < centre.x + half && centre.y - half < point.y &&
         point.y < centre.y + half;
}

std::optional<int> AmuletUnder(std::span<const engine::Vec2> homes, engine::Vec2 pointer, float half) {
  std::optional<int> caught;
  for (size_t index = 0; index < homes.size(); ++index) {
    if (IsInsideSquare(homes[index], pointer, half)) caught = static_cast<int>(index);
  }
  return caught;
}

AmuletBag::Drop AmuletBag::Bag(int amulet, int target) {
  Amulet& dropped = amulets.at(amulet);
  if (dropped.isInBag) return Drop::AlreadyInBag;
  dropped.isInBag = true;
  ++popitki;
  // A wrong drop still takes a slot: a right amulet for target 1 dropped on target 0 raises
  // popitki but not pravilno.
  if (!dropped.isRight || dropped.target != target) return Drop::Bagged;
  ++pravilno;
  return Drop::BaggedRight;
}

bool AmuletBag::IsTied(int allowed) const {
  // With no amulets at all, all_of is true and the bag counts as tied.
  return popitki >= allowed || std::ranges::all_of(amulets, &Amulet::isInBag);
}

}  // namespace game
