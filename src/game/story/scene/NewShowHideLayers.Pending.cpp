#include "engine/Engine.h"
#include "game/story/scene/NewShowHideLayers.h"

namespace game {

REGISTER_COMPONENT(NewShowHideLayers);

void NewShowHideLayers::ShowLayer() {}

}  // namespace game
