/*
 * Keeps a glossary book's reading state apart from its display. A panel binds its sections, reads
 * the marks, loads a section with OpenSection and turns pages with Step; changes stay in memory
 * until WriteMarks and StorePlace put them into Ink. Section variables are numbered from 1 in Ink
 * and from 0 here, hence the section + 1. Garbled numbers throw while being parsed and are caught
 * in UnlockedEntries and SavedPlace.
 */
#include "game/extras/glossary/GlossaryBook.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/extras/PageArrows.h"

namespace game {
namespace {

constexpr const char* kNothing = "0";
constexpr const char* kSeparator = "-";
constexpr std::string_view kPanel = "Glossary";

int Number(std::string_view text, std::string_view what) {
  if (const auto number = ParseNumber(text)) return *number;
  throw std::invalid_argument(fmt::format(R"(A glossary's {} holds "{}" where a number belongs)", what, text));
}

}  // namespace

std::optional<GlossaryPlace> ParseGlossaryPlace(std::string_view text) {
  if (text == kNothing) return std::nullopt;
  const auto [section, position] = SplitFirst(text, kSeparator);
  return GlossaryPlace{Number(section, GlossaryBook::DESCRIPTION_KEY), Number(position, GlossaryBook::DESCRIPTION_KEY)};
}

std::string GlossaryPlaceText(std::optional<GlossaryPlace> place) {
  return place ? fmt::format("{}-{}", place->section, place->position) : kNothing;
}

std::vector<int> ParseSectionList(std::string_view text) {
  std::vector<std::string> parts = engine::Split(text, kSeparator);
  // "3-0-" splits into "3", "0" and an empty piece, and "0" into itself alone; dropping the last
  // piece leaves two entries and none.
  parts.pop_back();
  std::vector<int> entries;
  for (const std::string& part : parts) entries.push_back(Number(part, "section list"));
  return entries;
}

PageControls ControlsAt(int count, int position) {
  const PageArrows arrows = ArrowsAt(position, count);
  return {.left = arrows.left, .right = arrows.right, .swipe = count > 1};
}

int PageTo(int position, int step, int count) {
  const int next = position + step;
  // With 4 entries, +1 from 3 gives 4 and falls back to 3, while -1 from 0 gives -1 and becomes 0.
  // With no entries the result is 0.
  if (next < count - 1) return std::max(next, 0);
  return std::max(count - 1, 0);
}

void GlossaryBook::ReadMarks(const PanelInk& ink) {
  _marks.clear();
  for (int section = 0; section < SectionCount(); ++section) {
    _marks.push_back(ink.IntOr(Numbered(OPENING_DESCRIPTION, section + 1), 0, kPanel));
  }
}

void GlossaryBook::WriteMarks(const PanelInk& ink) const {
  // Runs over the marks held, so it writes nothing after ForgetMarks; marks have to be written
  // before they are forgotten.
  for (int section = 0; section < static_cast<int>(_marks.size()); ++section) {
    const std::string variable = Numbered(OPENING_DESCRIPTION, section + 1);
    if (ink.Exists(variable)) ink.Set(variable, std::to_string(_marks[section]));
  }
}

void GlossaryBook::ClearMark(int section) {
  if (section >= 0 && section < static_cast<int>(_marks.size())) _marks[section] = 0;
}

bool GlossaryBook::IsMarked(int section) const {
  // Numbers other than 1 leave a section unmarked, as does a section for which no mark was read.
  return section >= 0 && section < static_cast<int>(_marks.size()) && _marks[section] == 1;
}

bool GlossaryBook::IsEmpty(const PanelInk& ink, int section) const {
  const std::optional<std::string> list = ink.TextIfDeclared(Numbered(_listPrefix, section + 1), kPanel);
  // The order matters: the list may be read once it is known to exist. Parsing it here sends a
  // garbled list to the empty page before OpenSection is tried.
  return !list || *list == kNothing || !UnlockedEntries(*list, section);
}

std::optional<std::vector<int>> GlossaryBook::UnlockedEntries(std::string_view list, int section) {
  try {
    return ParseSectionList(list);
  } catch (const std::invalid_argument& fault) {
    engine::LogError("{}; section {} shows nothing", fault.what(), section + 1);
    return std::nullopt;
  }
}

void GlossaryBook::OpenSection(const PanelInk& ink, int section, int language) {
  SectionIndex = section;
  DescriptionIndex = 0;
  if (const auto saved = SavedPlace(ink); saved && saved->section == section) DescriptionIndex = saved->position;

  CloseSection();
  const DataForGlossary& data = _sections->at(section);
  const std::string list = ink.TextOrEmpty(Numbered(_listPrefix, section + 1), kPanel);
  for (const int entry : UnlockedEntries(list, section).value_or(std::vector<int>{})) {
    // An unknown entry is skipped before any of the three lists grows, so one position reads the
    // name, text and picture of the same entry.
    if (!data.HasEntry(entry)) {
      engine::LogError("Glossary section {} has no entry {}, which the script unlocks", section + 1, entry);
      continue;
    }
    Names.push_back(data.Name(entry, language));
    Description.push_back(data.Description(entry, language));
    Sprites.push_back(data.Picture(entry));
  }
  // A saved position can lie beyond what was loaded: 5 with three entries becomes 2, and with none
  // it becomes 0.
  DescriptionIndex = std::clamp(DescriptionIndex, 0, std::max(Count() - 1, 0));
  PlaceForInk = GlossaryPlaceText(GlossaryPlace{SectionIndex, DescriptionIndex});
}

void GlossaryBook::Step(int step) {
  DescriptionIndex = PageTo(DescriptionIndex, step, Count());
  PlaceForInk = GlossaryPlaceText(GlossaryPlace{SectionIndex, DescriptionIndex});
}

void GlossaryBook::CloseSection() {
  // The indexes and PlaceForInk stay as they are, so StorePlace can still follow.
  Names.clear();
  Description.clear();
  Sprites.clear();
}

std::optional<GlossaryPlace> GlossaryBook::SavedPlace(const PanelInk& ink) const {
  const std::optional<std::string> place = ink.TextIfDeclared(DESCRIPTION_KEY, kPanel);
  if (!place) return std::nullopt;
  try {
    return ParseGlossaryPlace(*place);
  } catch (const std::invalid_argument& fault) {
    // The book still opens, on its menu.
    engine::LogError("{}", fault.what());
    return std::nullopt;
  }
}

void GlossaryBook::StorePlace(const PanelInk& ink) const {
  if (ink.Exists(DESCRIPTION_KEY)) ink.Set(DESCRIPTION_KEY, PlaceForInk);
}

}  // namespace game
