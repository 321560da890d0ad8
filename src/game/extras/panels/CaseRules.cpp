/*
 * Translates between the script's variables and what the case file shows. The free functions parse
 * sections, build picture addresses and gather a page's texts; `CaseFileState` keeps the locks,
 * the last page and the place among the open sections. Its Open has to run first, and ShowHeroPage
 * has to fill the sections before Turn or Shown can give any. Close writes the page and the
 * section back under the names that Open read them from.
 */
#include "game/extras/panels/CaseRules.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "game/extras/PanelInk.h"

namespace game {
namespace {

constexpr std::string_view kSeparator = "-";
constexpr std::string_view kOpen = "1";
constexpr int kFirstOnly = 1;
constexpr int kBoth = 2;

constexpr std::string_view kPanel = "Case file";

std::optional<std::string> TextIfDeclared(const PanelInk& ink, std::string_view name) {
  return ink.TextIfDeclared(name, kPanel);
}

// Undeclared and unreadable values both come back empty, so callers supply one default for the two
// cases.
std::optional<int> NumberIfDeclared(const PanelInk& ink, std::string_view name) {
  const std::optional<std::string> text = TextIfDeclared(ink, name);
  if (!text) return std::nullopt;
  const std::optional<int> number = ParseNumber(*text);
  if (!number) engine::LogError(R"(Case file: "{}" holds "{}" where a number belongs)", name, *text);
  return number;
}

void SetIfDeclared(const PanelInk& ink, std::string_view name, int value) {
  if (ink.Exists(name)) return ink.Set(name, value);
  engine::LogError(R"(Case file: the story declares no "{}" to keep {} in)", name, value);
}

}  // namespace

// A section keeps its place in the script as its number, even when earlier ones are closed: "1-2",
// "0-1", "1-1" gives section 0 with code 2 and section 2 with code 1. A closed section is skipped,
// but an open one without a readable code ends the list.
std::vector<CaseSection> OpenSectionsOf(const std::vector<std::string>& values) {
  std::vector<CaseSection> sections;
  for (int number = 0; number < static_cast<int>(values.size()); ++number) {
    const auto [state, photos] = SplitFirst(values[number], kSeparator);
    if (state != kOpen) continue;
    const std::optional<int> code = ParseNumber(SplitFirst(photos, kSeparator).first);
    if (!code) {
      engine::LogError(
          R"(Case file: section {} is open as "{}", with no number for its photos; the sections end there)", number,
          values[number]);
      break;
    }
    sections.push_back({number, *code});
  }
  return sections;
}

CasePhotos PhotosFor(int photoCode) {
  if (photoCode == kFirstOnly) return {true, false};
  if (photoCode == kBoth) return {true, true};
  // Any code other than 1 and 2 shows the second photo alone.
  return {false, true};
}

std::string CasePhotoAddress(std::string_view folder, int story, int section, int photo) {
  // For section 3 and photo 2 the address ends in "3Sprite2".
  return fmt::format("{}/{}{}Sprite{}", folder, WithStory(case_ink::GG_SPRITE_NAME, story), section, photo);
}

std::string CaseFavoriteAddress(std::string_view folder, int story, int favorite) {
  return fmt::format("{}/{}{}", folder, WithStory(case_ink::FAVORITE_SPRITE_NAME, story), favorite);
}

// Label "Love" and value "5" give "Love: 5"; without a label the line is just "5", and without a
// value the label keeps its colon.
std::string CaseValueLine(std::string_view label, std::string_view value) {
  if (label.empty()) return std::string(value);
  return fmt::format("{}: {}", label, value);
}

CaseFavoritePage FavoritePageOf(const PanelInk& ink, int favorite, std::string_view loveVariable,
                                std::string_view friendshipVariable) {
  const auto text = [&](std::string_view name) { return TextIfDeclared(ink, name).value_or(""); };
  CaseFavoritePage page;
  page.name = text(Numbered(case_ink::FAVORITE_NAME, favorite));
  page.description = text(Numbered(case_ink::FAVORITE_DESCRIPTION, favorite));
  // An empty variable name is not looked up, since that would log an error for a favourite who
  // simply has no such value.
  page.love = CaseValueLine(text(case_ink::LOVE_NAME), loveVariable.empty() ? "" : text(loveVariable));
  page.friendship =
      CaseValueLine(text(case_ink::FRIENDSHIP_NAME), friendshipVariable.empty() ? "" : text(friendshipVariable));
  return page;
}

CaseSectionPage SectionPageOf(const PanelInk& ink, int section) {
  CaseSectionPage page;
  // A section without a title of its own keeps the one before it.
  if (const std::string name = Numbered(case_ink::NAME_GG_SECTION, section); ink.Exists(name))
    page.title = ink.Text(name);
  page.description = TextIfDeclared(ink, Numbered(case_ink::GG_SECTION_DESCRIPTION, section)).value_or("");
  return page;
}

// ---- The state

void CaseFileState::Open(const PanelInk& ink, int tabCount) {
  // Tab 0 keeps the false it gets here, because the loop below starts at tab 1, which stands for
  // favourite 0.
  _blockPages.assign(std::max(tabCount, 0), false);
  for (int tab = 1; tab < tabCount; ++tab) {
    const std::optional<std::string> available = TextIfDeclared(ink, Numbered(case_ink::FAVORITE_AVAILABLE, tab - 1));
    // A tab is locked if its variable is missing; any declared value other than `LOCKED` opens it.
    _blockPages[tab] = !available || *available == case_ink::LOCKED;
  }
  _lastPage = NumberIfDeclared(ink, case_ink::WHAT_LAST_PAGE).value_or(kCaseCover);
  // The section cannot be checked yet, as the open sections are read when the hero's page is
  // shown.
  _sectionNow = NumberIfDeclared(ink, case_ink::GG_LAST_SECTION_OPEN).value_or(0);
}

int CaseFileState::FirstPage() const {
  if (_lastPage == kCaseCover || _lastPage == kCaseHeroPage) return _lastPage;
  // With four tabs, a saved page 5 is out of range, counts as locked and leads to the cover.
  if (IsLocked(_lastPage)) {
    engine::LogError("Case file: page {} was left open, which is no unlocked tab; the cover shows", _lastPage);
    return kCaseCover;
  }
  return _lastPage;
}

void CaseFileState::ShowHeroPage(const PanelInk& ink) {
  _lastPage = kCaseHeroPage;
  // Read afresh each time the hero's page opens, so a later visit follows the script's current
  // values.
  _sections = OpenSectionsOf(ink.Scan(case_ink::GG_SECTION, 0));
  if (_sections.empty()) engine::LogError("Case file: the hero's page has no open section to show");
  KeepSectionInRange();
}

void CaseFileState::ShowFavorite(int favorite) { _lastPage = favorite + 1; }

void CaseFileState::ShowCover() { _lastPage = kCaseCover; }

bool CaseFileState::Turn(int step) {
  // Steps through the list of open sections, so closed ones are passed over.
  const int next = _sectionNow + step;
  if (next < 0 || next >= static_cast<int>(_sections.size())) return false;
  _sectionNow = next;
  return true;
}

void CaseFileState::WriteSection(const PanelInk& ink) const {
  SetIfDeclared(ink, case_ink::GG_LAST_SECTION_OPEN, _sectionNow);
}

void CaseFileState::Close(const PanelInk& ink) const {
  // If the hero's page was not opened, this writes back the section as Open set it.
  WriteSection(ink);
  SetIfDeclared(ink, case_ink::WHAT_LAST_PAGE, _lastPage);
}

std::optional<CaseSection> CaseFileState::Shown() const {
  if (_sections.empty()) return std::nullopt;
  // `_sectionNow` is a place in the list, not a section's number; KeepSectionInRange and Turn keep
  // it within bounds.
  return _sections.at(_sectionNow);
}

bool CaseFileState::IsLocked(int tab) const {
  // The range is tested before the lookup, so a tab that does not exist counts as locked.
  return tab < 0 || tab >= static_cast<int>(_blockPages.size()) || _blockPages[tab];
}

void CaseFileState::KeepSectionInRange() {
  const int count = static_cast<int>(_sections.size());
  // With three sections open, a saved 5 becomes 2. With none, the upper bound is held at 0 so that
  // the clamp stays valid, and ShowHeroPage has already logged the empty list.
  const int kept = std::clamp(_sectionNow, 0, std::max(count - 1, 0));
  if (kept != _sectionNow && count > 0) {
    engine::LogError(R"(Case file: "{}" holds {}, but {} sections are open; section {} shows)",
                     case_ink::GG_LAST_SECTION_OPEN, _sectionNow, count, kept);
  }
  _sectionNow = kept;
}

}  // namespace game
