/*
 * Defines Flip with an empty body: both arguments are ignored.
 */
#include "game/wardrobe/shops/FlipInShopsIntializer.h"

#include "engine/Engine.h"

namespace game {

void FlipInShopsIntializer::Flip(int, bool) {}

}  // namespace game
