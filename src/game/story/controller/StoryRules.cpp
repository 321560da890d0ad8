/*
 * Answers questions about the story from its Ink variables, its saved state and its text, without
 * touching the scene. The predicates only read, while `RestoreSpacesInNames` writes to the story's
 * variables. The text helpers return new strings and leave their input as it was.
 */
#include "game/story/controller/StoryRules.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/core/PreferenceKeys.h"
#include "game/story/controller/InkVariables.h"
#include "ink/Story.h"

namespace game {
namespace {
constexpr char32_t kFirstCyrillic = U'\u0400';
constexpr char32_t kLastCyrillic = U'\u04FF';
}  // namespace

// The presence of the first key is enough; its value is not read.
bool MaintenanceIsAnnounced() { return engine::Prefs().HasKey(pref::kMaintenanceStart[0]); }

bool MaySaveOnTap(ink::Story& story) {
  const InkVariables vars(story);
  // A gate of 1 refuses the save whatever the other variables hold.
  if (vars.Is(InkVar::kSaveGate, 1)) return false;
  return vars.IsZero(InkVar::kSaveGate) || vars.IsZero(InkVar::kShop) || story.CurrentChoices().empty() ||
         vars.IsZero(InkVar::kInterlude) || vars.IsZero(InkVar::kMiniGame);
}

bool OverlayIsRequested(ink::Story& story) {
  constexpr std::array kGates = {InkVar::kShop, InkVar::kNameInput, InkVar::kRoomShop, InkVar::kExit,
                                 InkVar::kMiniGame};
  const InkVariables vars(story);
  // One gate that is not zero is enough to request an overlay.
  return !std::ranges::all_of(kGates, [&](std::string_view gate) { return vars.IsZero(gate); });
}

bool FlowerGameIsRequested(ink::Story& story) { return InkVariables(story).Is(InkVar::kFlowerGame, 1); }

// For the name "Anna Maria" it looks for a variable whose whole text is "AnnaMaria" and sets it to
// "Anna Maria". Names without a space are skipped, and only the first variable that matches is
// changed.
void RestoreSpacesInNames(ink::Story& story, const std::vector<std::string>& names) {
  const InkVariables vars(story);
  for (const std::string& name : names) {
    const std::string squeezed = engine::ReplaceAll(name, " ", "");
    if (squeezed == name) continue;
    const auto& variables = story.VariableNames();
    const auto holder = std::ranges::find(variables, squeezed, [&](const auto& each) { return vars.Text(each); });
    if (holder != variables.end()) vars.Set(*holder, name);
  }
}

// For example, `currentChoices":[{"index":0}]` becomes `currentChoices":[]`. A state where the key
// is not followed directly by a list, or where the list is not closed, comes back unchanged.
std::string WithoutSavedChoices(std::string_view state) {
  if (!engine::Contains(state, R"(currentChoices":[)")) return std::string(state);
  const size_t key = state.find("currentChoices");
  const size_t open = state.find('[', key);
  const size_t close = state.find(']', key);
  if (close == std::string_view::npos || close < open) return std::string(state);
  return engine::ReplaceAll(state, state.substr(open, close - open + 1), "[]");
}

// Takes off one line break at most, so a line ending in two keeps the first.
std::string WithoutLineBreak(std::string_view line) {
  if (line.ends_with('\n')) line.remove_suffix(1);
  return std::string(line);
}

bool HasCyrillicLetter(std::string_view text) {
  // Compares code points, not bytes, because a Cyrillic letter takes two bytes in UTF-8.
  return std::ranges::any_of(engine::ToCodePoints(text),
                             [](char32_t letter) { return letter >= kFirstCyrillic && letter <= kLastCyrillic; });
}

// Cuts at the last underscore only: "Old_Man_2" gives "Old_Man". Without an underscore `rfind`
// returns `npos`, and the whole name is kept.
std::string WithoutLookNumber(std::string_view speaker) { return std::string(speaker.substr(0, speaker.rfind('_'))); }

Epigraph ParseEpigraph(std::string_view line) {
  // The line break goes first, or it would end up at the end of the source. A line without " = "
  // is all quotation, with an empty source.
  const auto parts = engine::Split(WithoutLineBreak(line), " = ");
  return {.quotation = parts[0], .source = parts.size() > 1 ? parts[1] : ""};
}

}  // namespace game
