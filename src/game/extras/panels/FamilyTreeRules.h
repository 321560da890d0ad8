#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A character that the story has not revealed.
inline constexpr int kHiddenCharacter = 2;
/// A tree that cannot be chosen yet.
inline constexpr int kLockedTree = 0;
/// The flag of a tree that has been looked at.
inline constexpr int kSeenTree = 1;

/// The states of a tree's characters as "Family" t holds them ("-"-joined; element 0 is the tree's flag), one per
/// character button: what the list lacks is hidden, and what it holds beyond the buttons is dropped.
std::vector<std::string> CharacterStates(std::string_view family, int buttonCount);

/// The tree's flag, element 0 of its list.
int TreeFlag(std::string_view family);

/// Which connecting lines "Line" t shows; lines beyond the list are left as they are, so it is shorter.
std::vector<bool> LinesShown(std::string_view lines);

/// A state as a number; one that is no number hides the character.
int StateNumber(std::string_view state);

}  // namespace game
