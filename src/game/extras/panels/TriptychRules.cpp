/*
 * Picks the triptych cards to show from the story's values, and remembers the section buttons'
 * states between Lock and Unlock.
 */
#include "game/extras/panels/TriptychRules.h"

namespace game {

std::vector<TriptychCard> CardsFor(const std::vector<int>& values) {
  // Values {1, 0, 2} give {0, ENABLE} and {2, DISABLE}: the index is the position in `values`, not
  // in the result.
  std::vector<TriptychCard> cards;
  for (int index = 0; index < static_cast<int>(values.size()); ++index) {
    const int value = values[index];
    if (value == static_cast<int>(CardCondition::ENABLE)) cards.push_back({index, CardCondition::ENABLE});
    if (value == static_cast<int>(CardCondition::DISABLE)) cards.push_back({index, CardCondition::DISABLE});
  }
  return cards;
}

std::array<bool, SectionLock::kSections> SectionLock::Lock(const std::array<bool, kSections>& current) {
  // A second lock keeps the states from before the first.
  if (!isLocked) saved = current;
  isLocked = true;
  // An empty initializer makes every flag false.
  return {};
}

std::array<bool, SectionLock::kSections> SectionLock::Unlock(const std::array<bool, kSections>& current) {
  if (!isLocked) return current;
  isLocked = false;
  return saved;
}

}  // namespace game
