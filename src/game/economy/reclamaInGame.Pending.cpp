#include "engine/Engine.h"
#include "game/economy/reclamaInGame.h"

namespace game {

REGISTER_COMPONENT(reclamaInGame);

void reclamaInGame::UserChoseToWatchBtnViborReklama() {}

}  // namespace game
