/*
 * Passes the player's press straight to the waiting choice, if there is one.
 */
#include "game/economy/reclamaInGame.h"
#include "engine/Engine.h"
#include "game/story/tap/ChoiceVariants.h"

namespace game {

REGISTER_COMPONENT(reclamaInGame);

void reclamaInGame::UserChoseToWatchBtnViborReklama() {
  if (btnReklama) btnReklama->ViborotvetStat();
}

}  // namespace game
