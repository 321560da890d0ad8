#pragma once

namespace game {

/// The taps of the find-four game: an attempt allows a fixed number of taps and is won by four true finds among them.
struct FindFourAttempt {
  enum class Outcome { Going, Won, WonOnTheLast, TryAgain, Lost };

  static constexpr int TRUE_COUNT = 4;

  Outcome Tap(bool isTrue);

  int tapsAllowed = 1;   ///< `_attempt`.
  int attemptsLeft = 1;  ///< `_globalAttempt`; at 0 or less, every lost attempt is followed by another.
  int taps = 0;          ///< `_currentAttempt`.
  int trueFound = 0;     ///< `_trueItem`.
};

}  // namespace game
