/*
 * Binds the content keys of the stats table to its C++ fields and looks up one story's entry in
 * the built-in asset.
 */
#include "game/stats/StatTable.h"

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"

namespace game {

REGISTER_TABLE(StatTable);

void StatRow::Describe(engine::Schema<StatRow>& schema) {
  // The quoted keys are what the content is matched by, and some differ from the field names:
  // `variable` fills `statName`, `icon` fills `numSpriteStat`.
  schema.Field("variable", &StatRow::statName).Required();
  schema.Field("key", &StatRow::localizationStatKey).Required();
  schema.Field("icon", &StatRow::numSpriteStat).Required();
  schema.Field("slotKey", &StatRow::statNameInSlot);
}

void StoryStats::Describe(engine::Schema<StoryStats>& schema) {
  schema.Field("rows", &StoryStats::rows).Required();
  schema.Field("usesPlainLabel", &StoryStats::usesPlainLabel);
  schema.Field("hasGlossaryNotice", &StoryStats::hasGlossaryNotice);
  schema.Field("panelOrder", &StoryStats::panelOrder);
  schema.Field("firstPanelNumber", &StoryStats::firstPanelNumber);
  schema.Field("keepsEmptyPlates", &StoryStats::keepsEmptyPlates);
}

void StatTable::Describe(engine::Schema<StatTable>& schema) {
  schema.Field("stories", &StatTable::_stories).Required();
}

const StoryStats& StatTable::Of(int storyId) {
  const auto table = engine::Library().BuiltIn<StatTable>("stats/StatTable");
  // A table that did not load and a story without an entry end in the same exception, so the
  // message alone does not tell them apart.
  if (!table || !table->_stories.contains(storyId)) {
    throw std::out_of_range(fmt::format("StoryStats for ID {} not found", storyId));
  }
  // This refers into the asset itself, not to a copy.
  return table->_stories.at(storyId);
}

}  // namespace game
