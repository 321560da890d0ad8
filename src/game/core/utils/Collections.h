#pragma once

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace game {

namespace DictionaryExtensions {

/// Adds every pair in the source's order. Throws at the first key that the target already holds;
/// the pairs before it stay.
template <class Map>
void AddAll(Map& target, const Map& source) {
  for (const auto& [key, value] : source) {
    if (target.contains(key)) throw std::invalid_argument("the map already holds this key");
    target[key] = value;
  }
}

/// A copy of a map of pointers that shares none of its values with the first.
template <class Map>
Map DeepClone(const Map& source) {
  Map copy;
  for (const auto& [key, value] : source) copy[key] = value->Clone();
  return copy;
}

}  // namespace DictionaryExtensions

namespace EnumExtensions {

/// The value after this one among `all`, which are in ascending order. The last one, and a value
/// that is not among them, is followed by the first.
template <class Enum, class Values>
Enum GetNext(Enum value, const Values& all) {
  auto next = std::ranges::find(all, value);
  if (next != std::end(all)) ++next;
  return next == std::end(all) ? *std::begin(all) : *next;
}

}  // namespace EnumExtensions

}  // namespace game
