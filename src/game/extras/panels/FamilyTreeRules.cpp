/*
 * Splits the "-"-joined lists that the story keeps for a family tree into character states, a tree
 * flag and line switches; an element that is no number counts as hidden, locked or off.
 */
#include "game/extras/panels/FamilyTreeRules.h"

#include "engine/base/Strings.h"
#include "game/extras/PanelInk.h"

namespace game {
namespace {
constexpr std::string_view kSeparator = "-";
}

std::vector<std::string> CharacterStates(std::string_view family, int buttonCount) {
  const std::vector<std::string> elements = engine::Split(family, kSeparator);
  std::vector<std::string> states;
  for (int button = 0; button < buttonCount; ++button) {
    // "1-0" with three buttons gives "1", "0", "2".
    states.push_back(button < static_cast<int>(elements.size()) ? elements[button] : std::to_string(kHiddenCharacter));
  }
  return states;
}

int TreeFlag(std::string_view family) { return ParseNumber(engine::Split(family, kSeparator).front()).value_or(0); }

std::vector<bool> LinesShown(std::string_view lines) {
  std::vector<bool> shown;
  // An element that is no number compares unequal to 1, so its line is hidden.
  for (const std::string& element : engine::Split(lines, kSeparator)) shown.push_back(ParseNumber(element) == 1);
  return shown;
}

int StateNumber(std::string_view state) { return ParseNumber(state).value_or(kHiddenCharacter); }

}  // namespace game
