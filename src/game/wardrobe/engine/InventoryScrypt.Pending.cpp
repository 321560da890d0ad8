/*
 * Gives StartPromezhutochnayaScena an empty body, so a call does nothing.
 */
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {

void InventoryScrypt::StartPromezhutochnayaScena() {}

}  // namespace game
