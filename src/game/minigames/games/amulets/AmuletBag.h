#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace game {

/// Whether `point` lies strictly inside the square about `centre` whose half side is `half`.
bool IsInsideSquare(engine::Vec2 point, engine::Vec2 centre, float half);

/// The last of `homes` whose square of half side `half` holds `pointer`: the amulet that a press catches.
std::optional<int> AmuletUnder(std::span<const engine::Vec2> homes, engine::Vec2 pointer, float half);

/// Amulets dropped on their targets go into a bag, filling its slots in order. A right amulet counts only in its own
/// target. The bag is tied once it holds as many as the story allows, or once nothing is left to put in.
struct AmuletBag {
  struct Amulet {
    bool isRight = false;
    int target = 0;  ///< The target it belongs in.
    bool isInBag = false;
  };

  /// What a release over a target did.
  enum class Drop { AlreadyInBag, Bagged, BaggedRight };

  /// Puts the amulet into the next slot. An amulet already in the bag stays where it is.
  Drop Bag(int amulet, int target);
  /// True once `allowed` amulets are in, or every amulet is: a story that allows more than there are still ends.
  bool IsTied(int allowed) const;

  std::vector<Amulet> amulets;
  int pravilno = 0;  ///< Right amulets in their own targets.
  int popitki = 0;   ///< Amulets in the bag: the next slot to fill.
};

}  // namespace game
