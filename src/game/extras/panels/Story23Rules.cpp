/*
 * Turns script values into map looks and held item indexes, and builds the variable names of a
 * story's items; the functions keep no state.
 */
#include "game/extras/panels/Story23Rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/extras/PanelInk.h"

namespace game {

MapSectionLook LookOnMap(std::string_view value) {
  if (value == "0") return MapSectionLook::Hidden;
  return value == "1" ? MapSectionLook::Colour : MapSectionLook::Grey;
}

std::optional<MapSectionLook> LookEnlarged(std::string_view value) {
  if (value == "1") return MapSectionLook::Colour;
  if (value == "2") return MapSectionLook::Grey;
  return std::nullopt;
}

ItemNames ItemNames::Ordinary(int story) {
  return {fmt::format("Story{}Item", story), fmt::format("Story{}ItemDescription", story),
          fmt::format("Story{}ItemSprite", story)};
}

ItemNames ItemNames::Special(int story) {
  return {fmt::format("Story{}ItemSpecial", story), fmt::format("Story{}ItemDescriptionSpecial", story),
          fmt::format("Story{}itemSpriteSpecial", story)};
}

std::vector<int> HeldItems(const std::vector<std::string>& values, int slots) {
  // With six values, -1 slots looks at six, 4 looks at the first four, and 9 is cut to six, so the
  // range below stays inside the vector.
  const int count = slots < 0 ? static_cast<int>(values.size()) : std::min(slots, static_cast<int>(values.size()));
  return SwitchedOn({values.begin(), values.begin() + count});
}

}  // namespace game
