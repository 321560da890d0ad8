#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

/// The cards that a story lays out: card i is offered while its variable is not "0". The carousel holds them in the
/// order of their numbers, whichever picture arrives first.
struct CardHand {
  /// From the values of the card variables, counted from 0.
  static CardHand Deal(const std::vector<std::string>& values);

  /// The number of the card at that place in the carousel, or nothing when no card stands there.
  std::optional<int> At(int place) const;
  bool IsEmpty() const { return cards.empty(); }

  std::vector<int> cards;
};

}  // namespace game
