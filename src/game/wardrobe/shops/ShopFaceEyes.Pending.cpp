/*
 * Registers ShopFaceEyes and defines MakeFree with an empty body.
 */
#include "game/wardrobe/shops/ShopFaceEyes.h"

#include "engine/Engine.h"

namespace game {

REGISTER_COMPONENT(ShopFaceEyes);

void ShopFaceEyes::MakeFree() {}

}  // namespace game
