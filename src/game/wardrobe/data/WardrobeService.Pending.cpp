/*
 * Gives four wardrobe queries and steps fixed answers: no indexed wardrobe, index 0, nothing
 * changed, no outfit prepared.
 */
#include "game/wardrobe/data/WardrobeService.h"

namespace game {

bool WardrobeService::UsesIndexedWardrobe(MyInk&) { return false; }
int WardrobeService::ReadWardrobeIndexFromInk(MyInk&) { return 0; }
bool WardrobeService::EnsureWardrobeProgressOnStoryStart(MyInk&, int) { return false; }
void WardrobeService::PrepareOutfitOnWardrobeSwitch(MyInk&, int, int, int) {}

}  // namespace game
