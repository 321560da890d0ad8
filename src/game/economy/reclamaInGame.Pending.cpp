#include "game/economy/reclamaInGame.h"
#include "engine/Engine.h"

namespace game {

REGISTER_COMPONENT(reclamaInGame);

void reclamaInGame::UserChoseToWatchBtnViborReklama() {}

}  // namespace game
