/*
 * Copies the current value of each stat into the slot, under its slot key, without a plaque or a
 * save.
 */
#include "game/stats/StoryStatsStartInitializer.h"

#include "game/progress/Slot.h"
#include "game/story/controller/MyInk.h"

namespace game {

void StoryStatsStartInitializer::InitializeOnStart() {
  ForEachStat([this](const StatRow& row, int value) { _myInk.CurrentSlot().Progress->SetStat(row.SlotKey(), value); });
}

}  // namespace game
