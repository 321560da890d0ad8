/*
 * Walks the story's stat rows in table order and hands each one's current script value to a step.
 */
#include "game/stats/DefiniteStats.h"

#include "engine/base/Log.h"

namespace game {

void DefiniteStats::ForEachStat(const std::function<void(const StatRow&, int value)>& step) const {
  for (const StatRow& row : _stats.rows) {
    if (Vars().Has(row.statName)) {
      // The value is read inside the guard too, so a failing read costs only this row.
      engine::Guarded(&Owner(), [&] { step(row, Vars().Int(row.statName)); });
    } else {
      engine::LogWarning("The script does not declare the stat \"{}\"", row.statName);
    }
  }
}

}  // namespace game
