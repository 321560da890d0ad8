/*
 * Defines DelaySaveInputName with an empty body that changes no state.
 */
#include "game/wardrobe/shops/InputNameConstructor.h"

#include "engine/Engine.h"

namespace game {

void InputNameConstructor::DelaySaveInputName() {}

}  // namespace game
