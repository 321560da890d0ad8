/*
 * Defines Flip with an empty body, so a call changes nothing.
 */
#include "game/wardrobe/screens/FlipInWardrobeIntializer.h"

#include "engine/Engine.h"

namespace game {

void FlipInWardrobeIntializer::Flip(int, bool) {}

}  // namespace game
