#include "game/wardrobe/data/WardrobeVariableStateHandlerConstructor.h"

namespace game {

void WardrobeVariableStateHandlerConstructor::Run() {}

}  // namespace game
