/*
 * Turns the story's numbered and prefixed Ink variables into what the gallery and the page of
 * favourites can show, and writes nothing back. ReadFavorites builds the rows, and FirstFavorite
 * picks a position among those rows, not a script index; the two differ once a favourite has been
 * left out. FavoritesOnPage settles which cards may be shown. CardOf reads a card's texts without
 * checking that they exist, so that check has to come first.
 */
#include "game/extras/panels/FavoritesRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "game/extras/PanelInk.h"

namespace game {

using namespace favorites_ink;

std::string FavoriteVariable(std::string_view pattern, int story, int index) {
  return Numbered(WithStory(pattern, story), index);
}

std::vector<Favorite> ReadFavorites(const PanelInk& ink, int story, bool withDescriptions) {
  std::vector<Favorite> favorites;
  for (int index = 0; ink.Exists(FavoriteVariable(OPEN, story, index)); ++index) {
    // Skipped before the check below, so a favourite that is left out need not declare its other
    // variables. With index 1 marked "0" among 0, 1 and 2, rows 0 and 1 hold indices 0 and 2.
    if (ink.Text(FavoriteVariable(OPEN, story, index)) == NOT_IN_GALLERY) continue;

    std::vector<std::string_view> needed{NAME, LOVE, FRIENDSHIP, SPRITE_FAVORITE};
    if (withDescriptions) needed.push_back(FAVORITE_DESCRIPTION);
    const auto missing = std::ranges::find_if(
        needed, [&](std::string_view pattern) { return !ink.Exists(FavoriteVariable(pattern, story, index)); });
    if (missing != needed.end()) {
      engine::LogError(R"(Favourites: the story declares no Ink variable "{}", so the gallery ends before it)",
                       FavoriteVariable(*missing, story, index));
      // The rows already read stay usable; later indices are not tried, even where they are
      // complete.
      break;
    }

    const auto text = [&](std::string_view pattern) { return ink.Text(FavoriteVariable(pattern, story, index)); };
    favorites.push_back({text(NAME), text(LOVE), text(FRIENDSHIP), text(SPRITE_FAVORITE),
                         withDescriptions ? text(FAVORITE_DESCRIPTION) : std::string()});
  }
  return favorites;
}

std::optional<int> FirstFavorite(const std::vector<Favorite>& favorites, std::string_view last) {
  if (favorites.empty()) return std::nullopt;
  if (last.empty()) return 0;
  const auto found = std::ranges::find(favorites, last, &Favorite::name);
  if (found == favorites.end()) return std::nullopt;
  return static_cast<int>(found - favorites.begin());
}

std::string ValueLine(std::string_view label, std::string_view value, float fontSize) {
  return fmt::format("{}:\n<size={}>{}", label, fontSize, value);
}

std::vector<bool> FavoritesOnPage(const PanelInk& ink, const std::vector<std::string>& prefixes) {
  std::vector<bool> shown;
  for (const std::string& prefix : prefixes) {
    const std::array names{prefix + std::string(TURNON), prefix + std::string(PAGE_NAME),
                           prefix + std::string(DESCRIPTION)};
    // The card's texts are needed only once the favourite has come in.
    const bool in = ink.Exists(names[0]) && ink.Text(names[0]) == "1";
    const auto missing = std::ranges::find_if(names, [&](const std::string& name) { return !ink.Exists(name); });
    // An undeclared "_turnOn" is logged in any case, but missing texts only once the favourite is
    // in; until then it is simply hidden.
    if (missing != names.end() && (in || missing == names.begin())) {
      engine::LogError(R"(Favourites: the story declares no Ink variable "{}", so its button stays hidden)", *missing);
      // Each prefix adds exactly one entry, so a result matches its prefix by position.
      shown.push_back(false);
      continue;
    }
    shown.push_back(in);
  }
  return shown;
}

FavoriteCard CardOf(const PanelInk& ink, std::string_view prefix) {
  return {ink.Text(std::string(prefix) + std::string(PAGE_NAME)),
          ink.Text(std::string(prefix) + std::string(DESCRIPTION))};
}

}  // namespace game
