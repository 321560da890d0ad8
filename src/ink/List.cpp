/*
 * Keeps a set of story list items in a vector, in the order they were added, and looks them up by
 * name and origin with a linear search. An empty list can still carry the names of its origins,
 * which `All` needs to find sibling items; once an item is added, the items themselves tell the
 * origins. The set operations build new lists and leave their operands alone.
 */
#include "ink/List.h"

#include <algorithm>
#include <tuple>

namespace ink {

// Sorted and without duplicates, so that two empty lists of the same origins are equal under `==`
// however the names came in.
List List::EmptyOf(std::vector<std::string> origins) {
  std::ranges::sort(origins);
  origins.erase(std::unique(origins.begin(), origins.end()), origins.end());
  List list;
  list._originsWhileEmpty = std::move(origins);
  return list;
}

std::vector<std::string> List::Origins() const {
  std::vector<std::string> origins = _originsWhileEmpty;
  for (const ListItem& item : _items) {
    if (std::ranges::find(origins, item.origin) == origins.end()) origins.push_back(item.origin);
  }
  return origins;
}

bool List::Has(const ListItem& item) const {
  return std::ranges::any_of(_items,
                             [&](const ListItem& own) { return own.name == item.name && own.origin == item.origin; });
}

void List::Add(const ListItem& item) {
  if (!Has(item)) _items.push_back(item);
  // Remembered origins belong to an empty list; left here, they would still count in `Origins` and
  // `==`.
  _originsWhileEmpty.clear();
}

const ListItem* List::Min() const {
  // Of several items with the lowest value, the one added first wins. The pointer leads into
  // `_items`, so a later `Add` may invalidate it.
  return Empty() ? nullptr : &*std::ranges::min_element(_items, {}, &ListItem::value);
}

const ListItem* List::Max() const {
  return Empty() ? nullptr : &*std::ranges::max_element(_items, {}, &ListItem::value);
}

bool List::Contains(const List& other) const {
  return !other.Empty() && std::ranges::all_of(other._items, [&](const ListItem& item) { return Has(item); });
}

bool List::HasSameItems(const List& other) const {
  // `Contains` is false for an empty `other`, so two empty lists need their own test. Equal sizes
  // make one direction enough as long as no item is held twice.
  return _items.size() == other._items.size() && (Empty() || Contains(other));
}

List List::Union(const List& other) const {
  List result = *this;
  for (const ListItem& item : other._items) result.Add(item);
  return result;
}

List List::Without(const List& other) const {
  List result = *this;
  std::erase_if(result._items, [&](const ListItem& item) { return other.Has(item); });
  // The origins come from this list, since `result` has just lost the items that would name them.
  return result.Empty() ? EmptyOf(Origins()) : result;
}

List List::Intersection(const List& other) const {
  List result;
  for (const ListItem& item : _items) {
    if (other.Has(item)) result.Add(item);
  }
  return result;
}

List List::Range(std::int64_t lowest, std::int64_t highest) const {
  if (Empty()) return {};
  // When no item is in range, the result keeps these origins; the first `Add` clears them.
  List result = EmptyOf(Origins());
  for (const ListItem& item : Sorted()) {
    if (item.value >= lowest && item.value <= highest) result.Add(item);
  }
  return result;
}

List List::All(const ListDefinitions& definitions) const {
  List result;
  for (const std::string& origin : Origins()) {
    const auto found = definitions.find(origin);
    if (found != definitions.end())
      result._items.insert(result._items.end(), found->second.begin(), found->second.end());
  }
  return result;
}

List List::Shifted(std::int64_t distance, const ListDefinitions& definitions) const {
  List result;
  for (const ListItem& item : _items) {
    // With values 1 to 3 in an origin, shifting the items 2 and 3 by 1 gives only 3, because
    // nothing has the value 4.
    const List moved = FromValue(item.origin, item.value + distance, definitions);
    if (!moved.Empty()) result.Add(moved._items.front());
  }
  return result;
}

List List::FromValue(std::string_view origin, std::int64_t value, const ListDefinitions& definitions) {
  const auto found = definitions.find(origin);
  if (found == definitions.end()) return {};
  const auto item = std::ranges::find(found->second, value, &ListItem::value);
  return item != found->second.end() ? List(*item) : List();
}

std::string List::ToText() const {
  std::string text;
  for (const ListItem& item : Sorted()) {
    if (!text.empty()) text += ", ";
    text += item.name;
  }
  return text;
}

std::vector<ListItem> List::Sorted() const {
  std::vector<ListItem> sorted = _items;
  // Origin and name settle equal values, so the text does not depend on the order of adding.
  std::ranges::sort(sorted, {}, [](const ListItem& item) { return std::tie(item.value, item.origin, item.name); });
  return sorted;
}

}  // namespace ink
