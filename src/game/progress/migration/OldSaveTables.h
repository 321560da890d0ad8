#pragma once

#include <string>
#include <vector>

#include "game/progress/OutfitType.h"

// What the old save does not say about itself: it kept stats and cut-scenes of all stories side by side, and wheel
// prizes among the other items.

namespace game {

std::vector<std::string> OldStatNames(int storyId);
std::vector<std::string> AllOldStatNames();

bool HasOldCutScenes(int storyId);
bool IsOldCutSceneOf(int storyId, int cutSceneId);

namespace FortuneWheelMigrationList {

/// Whether the item was a prize of the fortune wheel. Prizes are listed under wardrobe 0 only.
bool IsGlobalOutfit(int storyId, int wardrobeId, OutfitType itemType, int itemId);

}  // namespace FortuneWheelMigrationList
}  // namespace game
