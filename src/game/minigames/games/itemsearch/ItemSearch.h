#pragma once

#include <vector>

namespace game {

/// What the item search has left to find, and how many finds the story allows.
struct ItemSearch {
  /// With one find allowed, the first item tapped is taken at once, without asking.
  bool TakesAtOnce() const { return attempts == 1; }
  bool AnyLeft() const;
  /// Takes item `index` out of the scene. True when the search is over: the finds that the story allows are in, or
  /// nothing is left to find.
  bool Take(int index);

  int attempts = 0;  ///< At 0 or less the count is never reached, and only the player ends the search.
  int taken = 0;
  std::vector<bool> present;  ///< By item: still in the scene.
};

}  // namespace game
