#include "game/economy/AddEmeraldsPromoCodeFromInkConstructor.h"

namespace game {

void AddEmeraldsPromoCodeFromInkConstructor::Run() {}

}  // namespace game
