/*
 * Leaves the slot's stats as they are: InitializeOnStart does nothing here.
 */
#include "game/stats/StoryStatsStartInitializer.h"

namespace game {

StoryStatsStartInitializer::StoryStatsStartInitializer(MyInk& myInk, int) : ScenePart(myInk) {}
void StoryStatsStartInitializer::InitializeOnStart() {}

}  // namespace game
