#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/extras/GlossaryData.h"
#include "game/extras/PanelInk.h"

namespace game {

/// The entry a reader left open: a section and a position in its list, both from 0.
struct GlossaryPlace {
  int section = 0;
  int position = 0;
  bool operator==(const GlossaryPlace&) const = default;
};

/// "0" is no place; "1-2" is position 2 of section 1. Anything else throws.
std::optional<GlossaryPlace> ParseGlossaryPlace(std::string_view text);
std::string GlossaryPlaceText(std::optional<GlossaryPlace> place);

/// The entries that a section list unlocks, in its order: "0" none, otherwise numbers each followed by "-" (what
/// follows the last "-" is ignored), so "3-0-" gives 3 and 0.
std::vector<int> ParseSectionList(std::string_view text);

/// Which of a page's controls show at a position among `count` entries.
struct PageControls {
  bool left = false;
  bool right = false;
  bool swipe = false;
  bool operator==(const PageControls&) const = default;
};
PageControls ControlsAt(int count, int position);

/// The position a step of -1 or +1 leads to; it stays within the entries.
int PageTo(int position, int step, int count);

/// The state of a glossary book that both glossaries share: the sections' new-entry marks, the open section and
/// the entries it has unlocked, and the place to reopen. Everything it keeps between openings lives in Ink; what the
/// story lacks or garbles there is logged and read as nothing, so that the book still opens and closes.
class GlossaryBook {
 public:
  static constexpr const char* DESCRIPTION_KEY = "descriptionIndex";
  static constexpr const char* OPENING_DESCRIPTION = "openingDescriptionInGlossary";

  /// The authored sections, and the prefix of the variables that list each one's unlocked entries. Both belong to
  /// the panel, which binds them before each use.
  void Bind(const std::vector<DataForGlossary>& sections, const std::string& listPrefix) {
    _sections = &sections;
    _listPrefix = listPrefix;
  }

  int SectionCount() const { return static_cast<int>(_sections->size()); }

  /// The marks, one per section; 1 is a section with an entry not yet seen.
  void ReadMarks(const PanelInk& ink);
  void WriteMarks(const PanelInk& ink) const;
  void ClearMark(int section);
  bool IsMarked(int section) const;
  void ForgetMarks() { _marks.clear(); }

  /// Whether the script has unlocked nothing in the section, or lacks or garbles its list.
  bool IsEmpty(const PanelInk& ink, int section) const;
  /// Loads the section's unlocked entries and stands on the saved place if it is in this section, or on the first.
  void OpenSection(const PanelInk& ink, int section, int language);
  /// Pages by -1 or +1.
  void Step(int step);
  void CloseSection();

  /// The saved place that the cover leads to, if any.
  std::optional<GlossaryPlace> SavedPlace(const PanelInk& ink) const;
  void ForgetPlace() { PlaceForInk = "0"; }
  void StorePlace(const PanelInk& ink) const;

  int SectionIndex = 0;
  int DescriptionIndex = 0;
  /// What leaving stores in "descriptionIndex"; kept between openings.
  std::string PlaceForInk = "0";

  int Count() const { return static_cast<int>(Names.size()); }
  PageControls Controls() const { return ControlsAt(Count(), DescriptionIndex); }

  std::vector<std::string> Names;
  std::vector<std::string> Description;
  std::vector<std::shared_ptr<engine::Sprite>> Sprites;

 private:
  /// What the section's list unlocks; nothing, logged, when it is garbled.
  static std::optional<std::vector<int>> UnlockedEntries(std::string_view list, int section);

  const std::vector<DataForGlossary>* _sections = nullptr;
  std::string _listPrefix;
  std::vector<int> _marks;
};

}  // namespace game
