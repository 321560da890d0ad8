/*
 * Only binds the controller; no restore is registered or run here.
 */
#include "game/story/assets/DataForWardrobeInitializer.h"

namespace game {

DataForWardrobeInitializer::DataForWardrobeInitializer(MyInk& myInk, int) : _myInk(myInk) {}

}  // namespace game
