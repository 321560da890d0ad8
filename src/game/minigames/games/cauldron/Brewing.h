#pragma once

#include <array>
#include <vector>

namespace game {

/// The counts of the cauldron's ingredients and the two recipes that they may match.
struct Brewing {
  static constexpr int kIngredients = 5;
  /// Goes in once, and uncovers the last ingredient.
  static constexpr int kOnceOnly = 3;
  static constexpr int kLast = 5;
  static constexpr int kStick = 6;

  /// 1 for the first recipe, 2 for the second, 3 for anything else.
  int Result() const;
  /// The colour layer that an ingredient brings out (1 or 2), or 0 for none.
  static int ColourLayerOf(int ingredient);

  std::vector<int> currentItems = std::vector<int>(kIngredients, 0);
  std::vector<int> recipeOne;
  std::vector<int> recipeTwo;
};

/// Stirring raises the brew from a start value to an end value over so many seconds of movement.
struct Stirring {
  /// Adds a frame's time of movement; the brew's value.
  float Stir(float seconds);
  bool IsDone() const { return smoothedValue >= endValue; }

  float startValue = 0;
  float endValue = 255;
  float duration = 5;
  float currentTime = 0;
  float smoothedValue = 0;
};

}  // namespace game
