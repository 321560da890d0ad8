/*
 * Edits and searches the parallel arrays through references, which is why even the changing
 * methods are const. One position means the same item in each array, so items are appended and
 * cleared in all of them together.
 */
#include "game/wardrobe/data/ItemList.h"

namespace game {

const std::string& ItemList::Name(int position, Lang lang) const {
  return (lang == Lang::RU ? namesRu : namesEn).at(position);
}

std::optional<int> ItemList::Find(std::string_view key) const {
  const Numbers matches = FindAll(key);
  return matches.empty() ? std::nullopt : std::optional(matches.front());
}

std::optional<int> ItemList::FindLast(std::string_view key) const {
  const Numbers matches = FindAll(key);
  return matches.empty() ? std::nullopt : std::optional(matches.back());
}

// An empty key matches nothing, even an item with an empty name. Matches come in ascending order,
// which `Find` and `FindLast` rely on.
Numbers ItemList::FindAll(std::string_view key) const {
  Numbers matches;
  for (int position = 0; position < Count(); ++position) {
    if (!key.empty() && Key(position) == key) matches.push_back(position);
  }
  return matches;
}

void ItemList::MarkOwned(int position) const {
  bought.at(position) = 1;
  prices.at(position) = 0;
}

// Only this list's pointers are tested, so the source must have each optional array that this list
// has.
void ItemList::Append(const ItemList& source, int position, bool isBought) const {
  namesRu.push_back(source.Key(position));
  namesEn.push_back(source.namesEn.at(position));
  addresses.push_back(source.Address(position));
  bought.push_back(isBought ? 1 : 0);
  prices.push_back(isBought ? 0 : source.Price(position));
  if (available) available->push_back(source.available->at(position));
  if (inkNumbers) inkNumbers->push_back(source.inkNumbers->at(position));
}

void ItemList::Clear() const {
  for (Texts* texts : {&namesRu, &namesEn, &addresses}) texts->clear();
  for (Numbers* numbers : {&bought, &prices, available, inkNumbers}) {
    if (numbers) numbers->clear();
  }
}

// Needs a count of at least 1. Of 3 positions, 2 goes forward to 0, and 0 goes back to 2.
int StepAround(int position, int count, bool forward) {
  if (forward) return position + 1 < count ? position + 1 : 0;
  return position > 0 ? position - 1 : count - 1;
}

}  // namespace game
