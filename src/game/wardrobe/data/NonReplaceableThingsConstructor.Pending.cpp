/*
 * Does nothing when called: no lock is read or applied.
 */
#include "game/wardrobe/data/NonReplaceableThingsConstructor.h"

namespace game {

void NonReplaceableThingsConstructor::Check() {}

}  // namespace game
