/*
 * Registers the component and defines ShowLayer with an empty body.
 */
#include "game/story/scene/NewShowHideLayers.h"
#include "engine/Engine.h"

namespace game {

REGISTER_COMPONENT(NewShowHideLayers);

void NewShowHideLayers::ShowLayer() {}

}  // namespace game
