#pragma once

#include <string_view>

namespace game {

/// The rule of story 16's shelf: the right book wins at once, and the third wrong one loses.
struct ShelfSearch {
  enum class Outcome { Going, Won, Lost };

  /// What a released tap on a thing of this tag does; other tags count for nothing.
  Outcome Tap(std::string_view tag);
  /// Books hide once tapped; anything else on the shelf stays.
  static bool IsBook(std::string_view tag);

  int misses = 0;
};

}  // namespace game
