/*
 * Matches ingredient counts against two recipes and turns stirring time into a value.
 */
#include "game/minigames/games/cauldron/Brewing.h"

#include <algorithm>

namespace game {

int Brewing::Result() const {
  if (currentItems == recipeOne) return 1;
  if (currentItems == recipeTwo) return 2;
  return 3;
}

int Brewing::ColourLayerOf(int ingredient) {
  if (ingredient == 0 || ingredient == 2) return 1;
  if (ingredient == 1 || ingredient == 4) return 2;
  return 0;
}

float Stirring::Stir(float seconds) {
  if (currentTime < duration) {
    currentTime += seconds;
    // From 0 to 255 over 5 seconds, 2.5 seconds of movement give 127.5.
    smoothedValue = startValue + (endValue - startValue) * std::clamp(currentTime / duration, 0.f, 1.f);
  }
  return smoothedValue;
}

}  // namespace game
