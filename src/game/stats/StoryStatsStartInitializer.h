#pragma once

#include "game/stats/DefiniteStats.h"

namespace game {

/// Seeds the slot's stats from the restored story, so that only later changes raise a plaque.
class StoryStatsStartInitializer : public DefiniteStats {
 public:
  using DefiniteStats::DefiniteStats;

  void InitializeOnStart();
};

}  // namespace game
