/*
 * Compares names by dropping given characters from a copy, so the caller's text is untouched.
 */
#include "game/story/view/NameMatching.h"

namespace game {
namespace {

std::string Without(std::string_view characters, std::string_view name) {
  std::string rest(name);
  std::erase_if(rest, [&](char character) { return characters.find(character) != std::string_view::npos; });
  return rest;
}

}  // namespace

std::string WithoutSpaces(std::string_view name) { return Without(" ", name); }

std::string WithoutWhiteSpace(std::string_view name) { return Without(" \t\r\n", name); }

bool NamesEntry(std::string_view stored, std::string_view entry) {
  // For the entry "Red Cloak" both "Red Cloak" and "RedCloak" match. Only the entry loses its
  // spaces, so a stored "Red Cloak " does not.
  return stored == entry || stored == WithoutSpaces(entry);
}

}  // namespace game
