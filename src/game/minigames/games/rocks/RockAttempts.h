#pragma once

namespace game {

/// The taps of the rock games: five true rocks win; the first false one starts the game over, the second loses it.
struct RockAttempts {
  enum class Outcome { Going, Won, Replay, Lost };

  static constexpr int TRUE_COUNT = 5;

  Outcome Tap(bool isTrue);

  int attempts = 2;  ///< `_attempts`: attempts left.
  int trueTaps = 0;  ///< `_countTapTrue`.
};

}  // namespace game
