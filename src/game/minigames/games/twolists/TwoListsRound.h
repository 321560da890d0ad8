#pragma once

namespace game {

/// The rules of the two lists: in each attempt one pick in each list, and the last attempt decides.
struct TwoListsRound {
  enum class Outcome { Waiting, NextAttempt, Won, Lost };

  int attempts = 1;
  int completed = 0;
  bool leftChosen = false, rightChosen = false;
  /// Whether the latest pick in each list was right. They hold until the next picks.
  bool leftRight = false, rightRight = false;

  /// False, changing nothing, when that list already has its pick in this attempt.
  bool Pick(bool inRightList, bool isRight);
  /// After a pick: what comes of it. A won attempt with attempts to come goes on to the next.
  Outcome AfterPick();
  /// Clears the picks for the next attempt.
  void NextAttempt();
  /// Whether the clock, running out now, still ends the game: not once the current attempt has both its picks.
  bool ClockStillCounts() const { return !(leftChosen && rightChosen); }
};

/// Two taps within `window` seconds of each other are a double tap; a third starts over.
struct DoubleTap {
  static constexpr double kNoTap = -999;

  double window = 0.3;
  double lastTap = kNoTap;

  bool Tap(double now);
};

}  // namespace game
