/*
 * Builds a hand from the switched-on card numbers and looks cards up by place, giving nullopt out
 * of range.
 */
#include "game/minigames/games/cards/CardHand.h"

#include "game/extras/PanelInk.h"

namespace game {

CardHand CardHand::Deal(const std::vector<std::string>& values) { return {SwitchedOn(values)}; }

std::optional<int> CardHand::At(int place) const {
  if (place < 0 || place >= std::ssize(cards)) return std::nullopt;
  return cards[place];
}

}  // namespace game
