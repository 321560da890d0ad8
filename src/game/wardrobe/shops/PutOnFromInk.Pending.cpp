/*
 * Defines PutOnClothes and PutOnHair with empty bodies: the address is ignored.
 */
#include "game/wardrobe/shops/PutOnFromInk.h"

#include "engine/Engine.h"

namespace game {

void PutOnClothesFromInkConstructor::PutOnClothes(const std::string&) {}
void PutOnHairFromInkConstructor::PutOnHair(const std::string&) {}

}  // namespace game
