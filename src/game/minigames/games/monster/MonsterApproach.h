#pragma once

namespace game {

/// How the arrow-at-the-monster game is decided, once: a hit before the approach runs out wins; a miss, or the end of
/// the approach without a hit, loses, and an arrow that lands after that changes nothing.
struct MonsterApproach {
  enum class Outcome { Open, Won, Lost };

  /// The share of the approach after which the red warning shows.
  static constexpr float kWarningAt = 0.6f;

  /// The arrow has landed; true when it decides the game as won.
  bool ArrowLands(bool onHead);
  /// The approach has run its course; true when that loses the game.
  bool ApproachEnds();

  Outcome outcome = Outcome::Open;
  bool missed = false;  ///< A miss waits for the approach to end.
};

}  // namespace game
