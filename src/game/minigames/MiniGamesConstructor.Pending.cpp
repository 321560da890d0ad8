/*
 * Gives `ExitMiniGames` an empty body: a call returns at once.
 */
#include "game/minigames/MiniGamesConstructor.h"

namespace game {

void MiniGamesConstructor::ExitMiniGames() {}

}  // namespace game
