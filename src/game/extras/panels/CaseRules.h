#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/extras/PageArrows.h"

namespace game {

class PanelInk;

/// The script's names for a case file; a number after a name is the section's or the favourite's.
namespace case_ink {
constexpr std::string_view WHAT_LAST_PAGE = "WhatLastPage";
constexpr std::string_view GG_LAST_SECTION_OPEN = "GGLastSection";
constexpr std::string_view GG_SECTION = "GGCaseSection";
constexpr std::string_view GG_SECTION_DESCRIPTION = "GGSectionDescription";
constexpr std::string_view NAME_GG_SECTION = "GGSectionName";
constexpr std::string_view FAVORITE_AVAILABLE = "FavoriteCase";
constexpr std::string_view FAVORITE_NAME = "FavoriteName";
constexpr std::string_view FAVORITE_DESCRIPTION = "FavoriteCaseDescription";
constexpr std::string_view LOVE_NAME = "LoveName";
constexpr std::string_view FRIENDSHIP_NAME = "FriendshipName";
/// "0" keeps a favourite's tab locked.
constexpr std::string_view LOCKED = "0";
/// Pictures, named with the story's number in place of {0}: a section's photo m is "Story22GGCase3Sprite2".
constexpr std::string_view GG_SPRITE_NAME = "Story{0}GGCase";
constexpr std::string_view FAVORITE_SPRITE_NAME = "Story{0}FavoriteCaseSprite";
}  // namespace case_ink

/// The pages of a case file: the cover, the hero's page, and favourite k's page at k + 1.
inline constexpr int kCaseCover = -1;
inline constexpr int kCaseHeroPage = 0;

/// A section of the hero's page that the story has opened, with its photo code.
struct CaseSection {
  int number = 0;
  int photoCode = 0;
  bool operator==(const CaseSection&) const = default;
};

/// The open sections, from the values of "GGCaseSection" 0, 1, 2 ... in order: "1-2" opens its section with photo
/// code 2, any other first part leaves it closed. An open section with no number for its photos ends the list, with a
/// logged error.
std::vector<CaseSection> OpenSectionsOf(const std::vector<std::string>& values);

/// Which of the two photos a section shows: code 1 the first, 2 both, anything else the second.
struct CasePhotos {
  bool first = false;
  bool second = false;
  bool operator==(const CasePhotos&) const = default;
};
CasePhotos PhotosFor(int photoCode);

/// Where the story's pictures for the case file lie: `folder`, then the picture's name for story `story`.
/// `photo` counts from 1.
std::string CasePhotoAddress(std::string_view folder, int story, int section, int photo);
std::string CaseFavoriteAddress(std::string_view folder, int story, int favorite);

/// "Love: 7"; only the value where the story gives no label.
std::string CaseValueLine(std::string_view label, std::string_view value);

/// What a favourite's page says.
struct CaseFavoritePage {
  std::string name;
  std::string description;
  std::string love;
  std::string friendship;
  bool operator==(const CaseFavoritePage&) const = default;
};
/// Favourite `favorite`'s page, its love and friendship from the variables named. What the story does not declare
/// is left empty, with a logged error.
CaseFavoritePage FavoritePageOf(const PanelInk& ink, int favorite, std::string_view loveVariable,
                                std::string_view friendshipVariable);

/// A section's title (nothing where the story names none) and description.
struct CaseSectionPage {
  std::optional<std::string> title;
  std::string description;
};
CaseSectionPage SectionPageOf(const PanelInk& ink, int section);

/// Where a case file stands: its tabs, the open sections, the page shown and the hero's section shown. Opening loads
/// both places that the story keeps, so that closing writes back what was there even when the file was only looked
/// at on the cover. Nothing here throws on a faulty script: what it lacks is logged and left out.
class CaseFileState {
 public:
  /// Reads which favourites' tabs are unlocked ("FavoriteCase" k for tab k + 1) and where the reader left the file.
  void Open(const PanelInk& ink, int tabCount);
  /// The page to open on: the one left, or the cover where that is no unlocked tab.
  int FirstPage() const;

  /// Lists the open sections afresh and brings the section shown within them.
  void ShowHeroPage(const PanelInk& ink);
  void ShowFavorite(int favorite);
  void ShowCover();
  /// One section on, or back; false, and nothing changes, where there is none that way.
  bool Turn(int step);

  /// "GGLastSection", as every turn keeps it.
  void WriteSection(const PanelInk& ink) const;
  /// Both places, as closing keeps them.
  void Close(const PanelInk& ink) const;

  int LastPage() const { return _lastPage; }
  int SectionNow() const { return _sectionNow; }
  const std::vector<CaseSection>& Sections() const { return _sections; }
  /// The section shown on the hero's page; nothing while the story has opened none.
  std::optional<CaseSection> Shown() const;
  /// Arrows towards the neighbouring open sections; none for a single section.
  PageArrows Arrows() const { return ArrowsAt(_sectionNow, static_cast<int>(_sections.size())); }
  /// Tab `tab` stays locked: a favourite that the story has not brought in, or no tab at all.
  bool IsLocked(int tab) const;
  int TabCount() const { return static_cast<int>(_blockPages.size()); }

 private:
  void KeepSectionInRange();

  std::vector<bool> _blockPages;
  std::vector<CaseSection> _sections;
  int _sectionNow = 0;
  int _lastPage = kCaseCover;
};

}  // namespace game
