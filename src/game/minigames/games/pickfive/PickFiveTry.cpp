/*
 * Judges each pick at once: a wrong item loses even as the fifth pick, because it is checked
 * before the count.
 */
#include "game/minigames/games/pickfive/PickFiveTry.h"

#include <algorithm>

namespace game {

std::optional<PickFiveTry::Outcome> PickFiveTry::Pick(int index) {
  if (std::ranges::count(picked, index) > 0) return std::nullopt;
  picked.push_back(index);
  if (std::ranges::count(wrong, index) > 0) return Outcome::Lost;
  return std::ssize(picked) >= kWinPickCount ? Outcome::Won : Outcome::Going;
}

}  // namespace game
