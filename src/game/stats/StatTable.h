#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/scene/Component.h"

namespace game {

/// One stat of a story. The script owns its value; the slot keeps a mirror.
struct StatRow {
  static void Describe(engine::Schema<StatRow>& schema);

  /// Its key in the slot's stats, which stored saves rely on.
  const std::string& SlotKey() const { return statNameInSlot.empty() ? statName : statNameInSlot; }

  std::string statName;  ///< The Ink variable.
  std::string localizationStatKey;
  int numSpriteStat = 0;  ///< Its place in the plaque's icon list.
  std::string statNameInSlot;
};

struct StoryStats {
  static void Describe(engine::Schema<StoryStats>& schema);

  /// In the order in which they are checked after a line.
  std::vector<StatRow> rows;
  bool usesPlainLabel = false;
  bool hasGlossaryNotice = false;

  /// The first ten stories fix the order of the panel beside the choices, and the number of its first stat.
  std::vector<std::string> panelOrder;
  int firstPanelNumber = 1;
  bool keepsEmptyPlates = false;
};

/// The stats of all stories: content/stats/StatTable.yaml.
class StatTable : public engine::Asset {
 public:
  static void Describe(engine::Schema<StatTable>& schema);

  /// Lasts as long as the run. Throws for a story that has no entry.
  static const StoryStats& Of(int storyId);

 private:
  std::map<int, StoryStats> _stories;
};

}  // namespace game
