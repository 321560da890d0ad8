/*
 * Fills the plates beside stat-gated choices from Ink variables when their node is enabled. For
 * each plate one variable tells whether its choice is gated and another holds a stat number, which
 * is turned into a variable name and an icon. ScriptForStatsorMoney takes its stat list from the
 * story's table or, failing that, from the level; StatNow carries its own lists.
 */
#include "game/stats/ScriptForStatsorMoney.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/stats/StatTable.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {

/// Plate k serves the k-th gated choice, and only when that is the k-th button.
bool IsGated(const InkVariables& vars, int plate) { return vars.Is(InkVar::kStatButton.at(plate), plate); }

}  // namespace

REGISTER_COMPONENT(ScriptForStatsorMoney);
REGISTER_COMPONENT(StatNow);
REGISTER_COMPONENT(SmenitSpriteStat);

void ScriptForStatsorMoney::Describe(engine::Schema<ScriptForStatsorMoney>& schema) {
  using Self = ScriptForStatsorMoney;
  schema.Field("inkScript", &Self::inkScript).Required();
  schema.Field("RichTextSkolkoSeichas", &Self::RichTextSkolkoSeichas).Required();
  schema.Field("ImageStata", &Self::ImageStata).Required();
  schema.Field("Plashki", &Self::Plashki).Required();
  schema.Field("spriteStats", &Self::spriteStats).Required();
}

void ScriptForStatsorMoney::OnEnable() {
  const InkVariables vars = inkScript->Vars();
  const StoryStats& stats = StatTable::Of(inkScript->LVL);
  for (int plate = 0; plate < COUNT_STATS_ON_SCREEN; ++plate) {
    // Only ever arms: a plate that could not be filled stays armed for the next time the panel is
    // enabled, even if its choice is no longer gated.
    if (IsGated(vars, plate)) boolArray[plate] = true;
    if (stats.panelOrder.empty()) {
      // Without a panel order, only armed plates are filled, from the level's list with numbers
      // from 1. Fill() returning true disarms the plate; false keeps it armed.
      if (boolArray[plate]) boolArray[plate] = !Fill(plate, inkScript->Level().kakoyAllStatbrat, 1);
      continue;
    }
    // With a panel order, each plate is filled whether armed or not, and the result is not needed.
    Fill(plate, stats.panelOrder, stats.firstPanelNumber);
    // A stat number of zero means the plate has no stat to show, so it is hidden unless the story
    // keeps empty plates.
    if (!stats.keepsEmptyPlates && vars.IsZero(InkVar::kStatNumber[plate])) Plashki[plate]->SetActive(false);
  }
}

bool ScriptForStatsorMoney::Fill(int plate, const std::vector<std::string>& stats, int firstNumber) {
  const InkVariables vars = inkScript->Vars();
  for (int place = 0; place < std::ssize(stats); ++place) {
    // The place is the number less firstNumber: with firstNumber 1, number 3 matches at place 2
    // and takes the third name and the third icon. A number outside the list matches nothing and
    // leaves the plate's text and icon as they were.
    if (!vars.Is(InkVar::kStatNumber[plate], firstNumber + place)) continue;
    RichTextSkolkoSeichas[plate]->SetText(vars.Text(stats[place]));
    // Icons go by the same place as the names, so spriteStats must be at least as long as the list
    // in use; at() throws otherwise.
    ImageStata[plate]->sprite = spriteStats.at(place);
    return true;
  }
  return false;
}

void StatNow::Describe(engine::Schema<StatNow>& schema) {
  schema.Field("stati", &StatNow::stati).Required();
  schema.Field("namestat", &StatNow::namestat).Required();
  schema.Field("thisStat", &StatNow::thisStat).Required();
  schema.Field("cena", &StatNow::cena).Required();
}

void StatNow::OnEnable() {
  const InkVariables vars = MyInk::Find()->Vars();
  for (int plate = 0; plate < ScriptForStatsorMoney::COUNT_STATS_ON_SCREEN; ++plate) {
    if (!IsGated(vars, plate)) continue;
    const int number = vars.Int(InkVar::kStatNumber[plate]);
    // Here the number is itself the index, counted from 0, unlike in Fill(): number 2 takes the
    // third icon. One beyond the list throws.
    thisStat->sprite = stati.at(number);
    if (plate == 0) cena->SetText(vars.Text(namestat.at(number)));
  }
}

void SmenitSpriteStat::Describe(engine::Schema<SmenitSpriteStat>& schema) {
  schema.Field("whatObjectSmenitSprite", &SmenitSpriteStat::whatObjectSmenitSprite);
}

// Looked up on each enabling, since Describe() does not offer inkScript as a scene field.
void SmenitSpriteStat::OnEnable() { inkScript = MyInk::Find(); }

}  // namespace game
