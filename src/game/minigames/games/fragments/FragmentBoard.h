#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Random;
}

namespace game {

/// What the true-fragment game keeps in the slot between openings: the fragment found, the tries left and the
/// fragments already broken, stored as "found-left-f1+f2+f3+f4+f5" ("-1" when nothing is kept).
struct FragmentBoard {
  enum class Tap { Found, Broken, Ignored };

  static constexpr int kFragments = 5;
  /// The true fragment is never the fifth.
  static constexpr int kDrawnAmong = 4;
  static constexpr std::string_view kNothingStored = "-1";

  /// Nothing for "-1"; `std::invalid_argument` for text that is not a board.
  static std::optional<FragmentBoard> Parse(std::string_view stored);
  std::string Format() const;

  /// Found, or no try left: an opening with such a board reports at once.
  bool IsOver() const { return found != 0 || triesLeft <= 0; }
  bool IsBroken(int number) const { return broken.at(number - 1) == 1; }
  /// A fragment from 1 to 4 that is not broken yet; 0 when every one is.
  int DrawTrue(engine::Random& random) const;
  /// The true fragment for the script's value: the value while it names a whole fragment, else a new draw. The save
  /// can hold the script from before an earlier draw, whose fragment may have been broken since.
  int TrueFragment(int fromScript, engine::Random& random) const;
  /// A tap on fragment `number` (1 to 5) while `trueNumber` is the true one.
  Tap Pick(int number, int trueNumber);

  int found = 0;  ///< The number of the true fragment once found.
  int triesLeft = 0;
  std::array<int, kFragments> broken{};  ///< 1 for a fragment tried and wrong.
};

}  // namespace game
