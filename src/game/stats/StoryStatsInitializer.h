#pragma once

#include <memory>
#include <vector>

#include "game/stats/DefiniteStats.h"

namespace engine {
class Sprite;
}

namespace game {

class IL10nService;

/// After each line: raises the plaque for a stat that has changed, and mirrors the stat in the slot.
class StoryStatsInitializer : public DefiniteStats {
 public:
  using Icons = std::vector<std::shared_ptr<engine::Sprite>>;
  using DefiniteStats::DefiniteStats;

  /// The icons of the first call are kept.
  void InitializeStats(const Icons& spritesStats);

 private:
  void ShowDefiniteStat(const StatRow& row, int value);
  void ShowGlossaryNotice();

  engine::Inject<IL10nService> _l10nService;
  Icons _spritesStats;
};

}  // namespace game
