/*
 * Holds empty SwitchWardrobe bodies, which ignore their arguments and change no state.
 */
#include "game/wardrobe/data/SwitchWardrobeConstructor.h"

namespace game {

void SwitchWardrobeConstructor::SwitchWardrobe(int, int) {}
void VNSwitchWardrobeConstructor::SwitchWardrobe(int) {}
void NnvnSwitchWardrobeConstructor::SwitchWardrobe(int) {}

}  // namespace game
