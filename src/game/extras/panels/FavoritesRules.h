#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/extras/PageArrows.h"

namespace game {

class PanelInk;

/// The script's names for a story's favourites. The gallery's names hold the story's number in place of {0}, and are
/// followed by the favourite's index: "Story14NameFavorite2".
namespace favorites_ink {
constexpr std::string_view OPEN = "Story{0}Favorite";
constexpr std::string_view NAME = "Story{0}NameFavorite";
constexpr std::string_view LOVE = "Story{0}NpcLove";
constexpr std::string_view FRIENDSHIP = "Story{0}NpcFriendship";
constexpr std::string_view SPRITE_FAVORITE = "Story{0}SpriteFavorite";
constexpr std::string_view FAVORITE_DESCRIPTION = "Story{0}FavoriteDescription";
constexpr std::string_view LAST_FAVORITE_CHOOSED = "LastFavoriteChoosed";
/// "0" leaves a favourite out of the gallery.
constexpr std::string_view NOT_IN_GALLERY = "0";

// Story 24's page of favourites: each favourite's variables are its prefix followed by these.
constexpr std::string_view TURNON = "_turnOn";
constexpr std::string_view PAGE_NAME = "_name";
constexpr std::string_view DESCRIPTION = "_description";
/// The heroine's own card.
constexpr std::string_view PIPA_DESCRIPTION = "Pippa_description";
}  // namespace favorites_ink

/// A gallery variable's name: `pattern` with the story's number, then the favourite's index.
std::string FavoriteVariable(std::string_view pattern, int story, int index);

/// One favourite of the gallery, as the script gives it; the values are shown as they stand.
struct Favorite {
  std::string name;
  std::string love;
  std::string friendship;
  std::string sprite;
  std::string description;

  bool operator==(const Favorite&) const = default;
};

/// The favourites in the gallery, in index order: every index up to the first that the script does not declare,
/// less those it marks "0". A favourite that lacks one of its variables ends the list before it, with a logged error.
std::vector<Favorite> ReadFavorites(const PanelInk& ink, int story, bool withDescriptions);

/// The favourite that the gallery opens on: the first for an empty name, else the first of that name. Nothing when
/// the gallery is empty or the name is none of its favourites'.
std::optional<int> FirstFavorite(const std::vector<Favorite>& favorites, std::string_view last);

/// A value under its label: "Friendship:", a line break, then the value at the font size.
std::string ValueLine(std::string_view label, std::string_view value, float fontSize);

/// What a favourite's card on story 24's page shows.
struct FavoriteCard {
  std::string name;
  std::string description;
};

/// Which of the page's favourites the script has brought in: their prefix's "_turnOn" holds "1". One whose card
/// could not be filled stays hidden, with a logged error.
std::vector<bool> FavoritesOnPage(const PanelInk& ink, const std::vector<std::string>& prefixes);
FavoriteCard CardOf(const PanelInk& ink, std::string_view prefix);

}  // namespace game
