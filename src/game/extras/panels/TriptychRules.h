#pragma once

#include <array>
#include <vector>

namespace game {

/// How a card of the triptych shows: the story's value for it picks one of these.
enum class CardCondition { NOTOPENING = 0, ENABLE = 1, DISABLE = 2 };

/// The three sections of the triptych, by index.
enum class SectionTriptychCondition { GODS = 0, GIFTS = 1, ALLIES = 2 };

/// One card shown on the cards page: its entry in the section's data, and whether it opens.
struct TriptychCard {
  int index = 0;
  CardCondition condition = CardCondition::NOTOPENING;
  bool operator==(const TriptychCard&) const = default;
};

/// The cards that a section shows for the story's values, one a data entry: 1 opens, 2 is shown locked, anything else
/// is left out, and the cards that follow move up with their own entries.
std::vector<TriptychCard> CardsFor(const std::vector<int>& values);

/// The section buttons while a section is open: none of them may be tapped, and on the way back each gets the state
/// it had.
struct SectionLock {
  static constexpr int kSections = 3;

  /// Returns the states to set: all off.
  std::array<bool, kSections> Lock(const std::array<bool, kSections>& current);
  /// The states from before `Lock`; the current ones when nothing is locked.
  std::array<bool, kSections> Unlock(const std::array<bool, kSections>& current);

  bool isLocked = false;
  std::array<bool, kSections> saved{};
};

}  // namespace game
