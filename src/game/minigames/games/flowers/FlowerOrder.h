#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

/// The rules of the flower game: five flowers, each picked once, and the picks' order held against the right one.
/// A flower's code is the digit that a pick appends to the answer.
struct FlowerOrder {
  enum class Flower { Romashka, Shalfey, Rose, Narcis, Mint };  ///< Chamomile, sage, rose, narcissus, mint.
  static constexpr int kFlowers = 5;
  /// With five different flowers four matches cannot happen, so this takes all five.
  static constexpr int kLeastMatchesToWin = 4;
  /// Values of "gam0Otvet".
  static constexpr std::string_view kWon = "1";
  static constexpr std::string_view kLost = "2";

  static char CodeOf(Flower flower) { return static_cast<char>('1' + static_cast<int>(flower)); }

  /// False for a flower already picked, which counts for nothing.
  bool Pick(Flower flower);
  bool IsPicked(Flower flower) const { return picked.at(static_cast<size_t>(flower)); }
  /// The fifth pick is in.
  bool IsComplete() const { return colvoOtvetov == kFlowers; }
  /// Whether the latest pick has the code of its own place in the order of picks; the hint comes when it has not.
  bool LastPickInPlace() const;
  /// How many places hold the same code in the picks and in `trueOtvet`. Throws when `trueOtvet` is too short.
  int Matches() const;
  /// `kWon` or `kLost`, for a complete answer.
  std::string_view Answer() const { return Matches() >= kLeastMatchesToWin ? kWon : kLost; }

  std::string trueOtvet = "12345";  ///< The right order.
  std::string otvet;                ///< The codes picked so far, in order.
  int colvoOtvetov = 0;             ///< Picks made.
  int a = 0;                        ///< The same count, which the hint reads.
  std::array<bool, kFlowers> picked{};
};

}  // namespace game
