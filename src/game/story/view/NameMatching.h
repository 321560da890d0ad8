#pragma once

#include <string>
#include <string_view>

namespace game {

/// Old saves and scripts hold catalogue names with their spaces lost, or with stray line breaks.
std::string WithoutSpaces(std::string_view name);
/// Without spaces, tabs and line breaks.
std::string WithoutWhiteSpace(std::string_view name);

/// Whether `stored` is the catalogue's name, with or without its spaces.
bool NamesEntry(std::string_view stored, std::string_view entry);

}  // namespace game
