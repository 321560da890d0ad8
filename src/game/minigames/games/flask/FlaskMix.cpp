/*
 * Works out, from the pour history and the fully shown layers, which flask layer to show and which
 * one to keep, and holds no state.
 */
#include "game/minigames/games/flask/FlaskMix.h"

namespace game {

FlaskChange PourInto(const std::vector<int>& poured, const std::array<bool, 4>& fullyShown, FlaskColor colour) {
  if (poured.size() < 2) return {.show = colour};
  const bool isRedOrBlue = colour == FlaskColor::Red || colour == FlaskColor::Blue;
  if (isRedOrBlue && fullyShown[static_cast<int>(FlaskColor::Purple)]) return {};
  // With `poured` {0, 1} and Blue, entry 0 gives Red, so purple shows and blue is kept.
  const auto last = static_cast<FlaskColor>(poured[poured.size() - 2]);
  if ((colour == FlaskColor::Blue && last == FlaskColor::Red) ||
      (colour == FlaskColor::Red && last == FlaskColor::Blue)) {
    return {.show = FlaskColor::Purple, .keepOnly = colour};
  }
  return {.show = colour, .keepOnly = colour};
}

}  // namespace game
