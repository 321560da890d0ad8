#include "game/minigames/games/cards/CardHand.h"

namespace game {
namespace {
constexpr const char* kNotOffered = "0";
}  // namespace

CardHand CardHand::Deal(const std::vector<std::string>& values) {
  CardHand hand;
  for (int index = 0; index < std::ssize(values); ++index) {
    if (values[index] != kNotOffered) hand.cards.push_back(index);
  }
  return hand;
}

std::optional<int> CardHand::At(int place) const {
  if (place < 0 || place >= std::ssize(cards)) return std::nullopt;
  return cards[place];
}

}  // namespace game
