/*
 * Reads the amulet entries' switches and descriptions from the script, by a prefix and an entry
 * number.
 */
#include "game/extras/panels/AmuletTreesRules.h"

#include "game/extras/PanelInk.h"

namespace game {
namespace {
constexpr std::string_view kShown = "1";
constexpr std::string_view kPanel = "Amulet trees";
}  // namespace

std::vector<bool> AmuletEntriesShown(const PanelInk& ink, std::string_view prefix, int count) {
  std::vector<bool> shown;
  for (int entry = 0; entry < count; ++entry) {
    const std::optional<std::string> value = ink.TextIfDeclared(Numbered(prefix, entry), kPanel);
    // An undeclared variable gives an empty optional, which compares unequal to "1", so its entry
    // is hidden.
    shown.push_back(value == kShown);
  }
  return shown;
}

std::string AmuletDescription(const PanelInk& ink, std::string_view prefix, int entry) {
  return ink.TextIfDeclared(Numbered(prefix, entry), kPanel).value_or("");
}

}  // namespace game
