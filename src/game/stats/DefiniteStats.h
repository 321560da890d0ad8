#pragma once

#include <functional>

#include "game/stats/StatTable.h"
#include "game/story/controller/ScenePart.h"

namespace game {

/// The stats of the running story, as the script has them now.
class DefiniteStats : public ScenePart {
 public:
  /// Throws for a story that the stat table lacks.
  DefiniteStats(MyInk& myInk, int storyId) : ScenePart(myInk), _stats(StatTable::Of(storyId)) {}

 protected:
  /// A stat that the script lacks, or whose step fails, is logged and costs the others nothing.
  void ForEachStat(const std::function<void(const StatRow&, int value)>& step) const;

  const StoryStats& _stats;
};

}  // namespace game
