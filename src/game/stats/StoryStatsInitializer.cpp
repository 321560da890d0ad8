/*
 * Compares each stat of the script with its mirror in the slot, and for a difference updates the
 * mirror, saves, and raises the plaque. The glossary notice follows, in stories that have one.
 */
#include "game/stats/StoryStatsInitializer.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/progress/Slot.h"
#include "game/story/controller/MyInk.h"
#include "game/story/scene/HistoryScript.h"

namespace game {

void StoryStatsInitializer::InitializeStats(const Icons& spritesStats) {
  if (_spritesStats.empty()) _spritesStats = spritesStats;
  ForEachStat([this](const StatRow& row, int value) { ShowDefiniteStat(row, value); });
  if (_stats.hasGlossaryNotice) ShowGlossaryNotice();
}

void StoryStatsInitializer::ShowDefiniteStat(const StatRow& row, int value) {
  Progress& progress = *_myInk.CurrentSlot().Progress;
  // Widened before subtracting, since two ints can lie further apart than an int can hold:
  // 2000000000 minus -2000000000 is 4000000000.
  const std::int64_t change = std::int64_t{value} - progress.GetStat(row.SlotKey());
  if (change == 0) return;

  // Stored first, so that a plaque that cannot be shown does not cost the change.
  progress.SetStat(row.SlotKey(), value);
  _myInk.SaveFilejson();

  HistoryScript& scene = *_myInk.historyScript;
  scene.ZapuskPlashka();
  const auto& label = _stats.usesPlainLabel ? scene.txtPlashkaStat : scene.txtPlashkaStatRichText;
  // The sign is always written and no space is added: a rise from 3 to 5 gives "+2" with the
  // message directly behind it.
  label->SetText(fmt::format("{:+}{}", change, _l10nService->Message(row.localizationStatKey)));
  scene.icoPlashkaStat->sprite = _spritesStats.at(row.numSpriteStat);
}

void StoryStatsInitializer::ShowGlossaryNotice() {
  if (Vars().IsZero(InkVar::kGlossaryNotice)) return;
  _myInk.historyScript->_txtMessageForGlossary->SetText(Vars().Text(InkVar::kGlossaryNotice));
  _myInk.historyScript->StartMessageNewDescriptionInGlossary();
  // Zero marks the notice as shown, so the check above skips it after the next line.
  Vars().Set(InkVar::kGlossaryNotice, "0");
}

}  // namespace game
