#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Item.h"

namespace pack {

/// The number of the story in whose folder a path under content/ lies.
std::optional<int> StoryOf(std::string_view path);

/// The catalogue that a path under content/ belongs to, unless its asset says otherwise.
Shelf DefaultShelfOf(std::string_view path);

/// Moves each asset to a catalogue that is loaded whenever one that refers to it is, then names its bundle and keys.
void Place(std::vector<Item>& items);

}  // namespace pack
