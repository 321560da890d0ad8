/*
 * Checks the glossary book from the text formats it keeps in the script up to opening, paging and
 * saving. Bind gives the book its sections and a variable prefix; OpenSection then turns a
 * section's unlocked list into names and descriptions and picks the starting entry. Places and
 * marks are held in the book until StorePlace and WriteMarks put them into the script. The last
 * test covers the PanelInk readers and the parsing helpers, including which of them throw and
 * which fall back.
 */
#include "game/extras/glossary/GlossaryBook.h"

#include <gtest/gtest.h>

#include "../story/StubStory.h"

namespace game {
namespace {

// Each name becomes a text pair for two languages, index 0 plain and index 1 marked "(ru)", so a
// test can see which language OpenSection took. ImageSections is sized to match Texts.
DataForGlossary Section(std::vector<std::string> names) {
  DataForGlossary data;
  for (const std::string& name : names) data.Texts.push_back({{name, name + " (ru)"}, {name + " is", name + " есть"}});
  data.ImageSections.resize(names.size());
  return data;
}

struct Fixture {
  std::shared_ptr<ink::Story> story = StubStory(
      {"list1", "list2", "openingDescriptionInGlossary1", "openingDescriptionInGlossary2", "descriptionIndex"});
  PanelInk ink{*story};
  std::vector<DataForGlossary> sections{Section({"a", "b", "c", "d"}), Section({"e"})};
  GlossaryBook book;

  // Sections count from 0 but their variables from 1: section 0 reads "list1". The value "0" is an
  // empty list or no saved place.
  Fixture() {
    book.Bind(sections, "list");
    ink.Set("list1", "0");
    ink.Set("list2", "0");
    ink.Set("descriptionIndex", "0");
  }
};

TEST(GlossaryRules, ParsePlacesAndLists) {
  EXPECT_EQ(ParseGlossaryPlace("0"), std::nullopt);
  EXPECT_EQ(ParseGlossaryPlace("1-2"), (GlossaryPlace{1, 2}));
  // The parser throws on garbled text; SavedPlace, tested below, answers nullopt for it instead.
  EXPECT_THROW(ParseGlossaryPlace("1-x"), std::invalid_argument);
  EXPECT_EQ(GlossaryPlaceText(GlossaryPlace{1, 2}), "1-2");
  EXPECT_EQ(GlossaryPlaceText(std::nullopt), "0");

  EXPECT_EQ(ParseSectionList("0"), std::vector<int>{});
  // The closing "-" makes the difference: "0" alone is an empty list, while "0-" holds entry 0.
  EXPECT_EQ(ParseSectionList("3-0-"), (std::vector<int>{3, 0}));
  EXPECT_EQ(ParseSectionList("0-3-5-"), (std::vector<int>{0, 3, 5}));
  // What follows the last "-" is not an entry.
  EXPECT_EQ(ParseSectionList("2-7"), std::vector<int>{2});
}

TEST(GlossaryRules, PageControlsAndPaging) {
  struct Case {
    int count, position;
    PageControls controls;
  };
  for (const Case& c : {Case{0, 0, {}}, Case{1, 0, {}}, Case{3, 0, {false, true, true}},
                        Case{3, 2, {true, false, true}}, Case{3, 1, {true, true, true}}}) {
    EXPECT_EQ(ControlsAt(c.count, c.position), c.controls) << c.count << " " << c.position;
  }
  // A step past either end is clamped to a valid position, and an empty list stays at 0.
  EXPECT_EQ(PageTo(0, -1, 3), 0);  // The first entry redraws itself.
  EXPECT_EQ(PageTo(0, +1, 3), 1);
  EXPECT_EQ(PageTo(1, +1, 3), 2);
  EXPECT_EQ(PageTo(2, +1, 3), 2);  // And so does the last.
  EXPECT_EQ(PageTo(0, +1, 0), 0);
}

TEST(GlossaryBook, LoadsTheUnlockedEntriesInTheListsOrder) {
  Fixture f;
  f.ink.Set("list1", "3-0-");
  f.book.OpenSection(f.ink, 0, 1);
  EXPECT_EQ(f.book.Names, (std::vector<std::string>{"d (ru)", "a (ru)"}));
  EXPECT_EQ(f.book.Description, (std::vector<std::string>{"d есть", "a есть"}));
  EXPECT_EQ(f.book.Controls(), (PageControls{false, true, true}));
  // The place holds the section and the position in the unlocked list, not the entry's number:
  // entry 3 comes first here and is saved as "0-0".
  EXPECT_EQ(f.book.PlaceForInk, "0-0");
  f.book.Step(+1);
  EXPECT_EQ(f.book.PlaceForInk, "0-1");
  f.book.StorePlace(f.ink);
  EXPECT_EQ(f.ink.Text("descriptionIndex"), "0-1");
}

TEST(GlossaryBook, ReopensOnTheSavedEntryOnlyInItsSection) {
  Fixture f;
  f.ink.Set("list1", "0-1-2-");
  f.ink.Set("list2", "0-");
  f.ink.Set("descriptionIndex", "0-2");
  EXPECT_EQ(f.book.SavedPlace(f.ink), (GlossaryPlace{0, 2}));
  // The saved place belongs to section 0, so section 1 starts at its first entry. Opening it
  // leaves the script's place alone, and section 0 can still return to position 2 afterwards.
  f.book.OpenSection(f.ink, 1, 0);
  EXPECT_EQ(f.book.DescriptionIndex, 0);
  f.book.OpenSection(f.ink, 0, 0);
  EXPECT_EQ(f.book.DescriptionIndex, 2);
  EXPECT_EQ(f.book.Names.at(2), "c");

  // A place beyond the list, or entries that the data lack, do not break the page.
  f.ink.Set("descriptionIndex", "0-9");
  // Entry 9 is not among the four in the data and is dropped, leaving "b"; the saved position 9 is
  // then past the end and falls back to 0.
  f.ink.Set("list1", "1-9-");
  f.book.OpenSection(f.ink, 0, 0);
  EXPECT_EQ(f.book.Names, std::vector<std::string>{"b"});
  EXPECT_EQ(f.book.DescriptionIndex, 0);
  f.ink.Set("descriptionIndex", "garbled");
  EXPECT_EQ(f.book.SavedPlace(f.ink), std::nullopt);
}

TEST(GlossaryBook, MarksGoOnceTheSectionIsOpened) {
  Fixture f;
  f.ink.Set("openingDescriptionInGlossary2", 1);
  f.book.ReadMarks(f.ink);
  EXPECT_FALSE(f.book.IsMarked(0));
  EXPECT_TRUE(f.book.IsMarked(1));
  // ClearMark changes the book's own mark; the script's variable follows with WriteMarks.
  f.book.ClearMark(1);
  f.book.WriteMarks(f.ink);
  EXPECT_EQ(f.ink.Text("openingDescriptionInGlossary2"), "0");
  EXPECT_TRUE(f.book.IsEmpty(f.ink, 0));
}

// A script that declares none of the book's variables, or garbles them, still lets the book open and close.
TEST(GlossaryBook, ReadsWhatTheStoryLacksOrGarblesAsNothing) {
  auto bare = StubStory({"list1"});
  const PanelInk ink(*bare);
  std::vector<DataForGlossary> sections{Section({"a", "b"}), Section({"e"})};
  GlossaryBook book;
  book.Bind(sections, "list");
  // One unreadable piece voids the whole list: entry 1 exists in the data, yet the section counts
  // as empty.
  ink.Set("list1", "1-x-");
  book.ReadMarks(ink);
  EXPECT_FALSE(book.IsMarked(0));
  EXPECT_TRUE(book.IsEmpty(ink, 0));
  EXPECT_TRUE(book.IsEmpty(ink, 1));
  book.OpenSection(ink, 0, 0);
  EXPECT_EQ(book.Count(), 0);
  EXPECT_EQ(book.SavedPlace(ink), std::nullopt);
  // Neither the mark variables nor descriptionIndex are declared here, so both writes must pass
  // without throwing.
  book.WriteMarks(ink);
  book.StorePlace(ink);

  Fixture f;
  f.ink.Set("openingDescriptionInGlossary1", "none");
  f.book.ReadMarks(f.ink);
  EXPECT_FALSE(f.book.IsMarked(0));
}

TEST(PanelInk, ScansSplitsAndParses) {
  auto story = StubStory({"Family0", "Family1", "Family3", "Line0"});
  const PanelInk ink(*story);
  ink.Set("Family0", "1-2-0");
  // Family2 is undeclared, so Family3 is not reached; Family1 was never set and reads "0".
  EXPECT_EQ(ink.Scan("Family", 0), (std::vector<std::string>{"1-2-0", "0"}));  // Stops at the first gap.
  ink.Set("Line0", "a&&&&&&&&b");
  // Eight signs are two separators, and the empty piece between them is kept.
  EXPECT_EQ(ink.Pieces("Line0", "&&&&"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(SplitFirst("Node_4_x", "_"), (std::pair<std::string, std::string>{"Node", "4_x"}));
  EXPECT_EQ(SplitFirst("Node", "_"), (std::pair<std::string, std::string>{"Node", ""}));
  EXPECT_EQ(ParseNumber("12"), 12);
  EXPECT_EQ(ParseNumber("-3"), -3);
  for (const char* text : {"", "01x", " 1", "true"}) EXPECT_EQ(ParseNumber(text), std::nullopt) << text;
  EXPECT_EQ(ink.IntIfDeclared("Nothing"), std::nullopt);
  EXPECT_THROW(ink.Int("Nothing"), std::out_of_range);
  ink.Set("Line0", "x");
  // Int tells its two failures apart by exception type, whereas IntOr returns the fallback for
  // both.
  EXPECT_THROW(ink.Int("Line0"), std::invalid_argument);
  EXPECT_EQ(ink.IntOr("Line0", 4, "Test"), 4);
  EXPECT_EQ(ink.IntOr("Nothing", 5, "Test"), 5);
  EXPECT_EQ(ink.TextOrEmpty("Nothing", "Test"), "");
}

}  // namespace
}  // namespace game
