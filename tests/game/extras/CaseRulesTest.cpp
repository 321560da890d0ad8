/*
 * Checks the rules behind the case file panel: which tabs and sections are open, where the file
 * reopens, and what its pages say. CaseStory builds a stub story with chosen variables left out,
 * and the rules read and write it through PanelInk. A CaseFileState takes the stored places when
 * it opens and writes them back in Close, so what passes from one opening to the next goes through
 * the story's variables. Tests read the log to tell a tolerated gap from one that must be
 * reported.
 */
#include "game/extras/panels/CaseRules.h"

#include <gtest/gtest.h>

#include "../story/StubStory.h"
#include "game/extras/PanelInk.h"

namespace game {
namespace {

/// A case file of four tabs (the hero and three favourites) in a story that declares what it needs, less `without`.
struct CaseStory {
  std::shared_ptr<ink::Story> story;
  // Needs the story above it to be built first, so the order of these members matters. The log
  // likewise comes before the listener that appends to it.
  PanelInk ink;
  std::string log;
  engine::LogListener listener{[this](engine::LogLevel, const std::string& line) { log += line + '\n'; }};

  // Unlocks the three favourites and stores page -1, which opens on the cover, and section 0. The
  // listener already runs here, so names left out by the caller must be skipped for the log to
  // start empty.
  explicit CaseStory(std::vector<std::string_view> without = {}) : story(StubStory(Names(without))), ink(*story) {
    for (int k = 0; k < 3; ++k) SetIfThere(Numbered("FavoriteCase", k), "1");
    SetIfThere("WhatLastPage", -1);
    SetIfThere("GGLastSection", 0);
  }

  // The list has deliberate gaps, such as GGSectionName2 and FavoriteName0, which the tests of
  // missing texts rely on. The views point at string literals, so the story's names stay valid
  // after this returns.
  static std::vector<std::string_view> Names(const std::vector<std::string_view>& without) {
    static const std::vector<std::string_view> all{"WhatLastPage",
                                                   "GGLastSection",
                                                   "FavoriteCase0",
                                                   "FavoriteCase1",
                                                   "FavoriteCase2",
                                                   "GGCaseSection0",
                                                   "GGCaseSection1",
                                                   "GGCaseSection2",
                                                   "GGSectionDescription0",
                                                   "GGSectionDescription2",
                                                   "GGSectionName0",
                                                   "FavoriteName1",
                                                   "FavoriteCaseDescription1",
                                                   "LoveName",
                                                   "FriendshipName",
                                                   "MarenLove",
                                                   "MarenTrust"};
    std::vector<std::string_view> names;
    for (const std::string_view name : all) {
      if (std::find(without.begin(), without.end(), name) == without.end()) names.push_back(name);
    }
    return names;
  }

  template <class T>
  void SetIfThere(std::string_view name, T value) {
    if (ink.Exists(name)) ink.Set(name, value);
  }

  /// Opens the file on four tabs, as the panel does.
  CaseFileState Open() {
    // A new state each time, so nothing is carried over in memory from an earlier opening.
    CaseFileState state;
    state.Open(ink, 4);
    return state;
  }
};

TEST(CaseRules, OpenSectionsAreThoseWhoseValueStartsWithOneInOrderWithTheirPhotoCodes) {
  std::string log;
  engine::LogListener listener{[&](engine::LogLevel, const std::string& line) { log += line + '\n'; }};
  struct Row {
    std::vector<std::string> values;
    std::vector<CaseSection> open;
  };
  // A value is a flag and a photo code: "1-2" at index 2 becomes {2, 2}. "0-2" and "2-1" are
  // closed since their flag is not 1, and a third part, as in "1-2-7", is ignored.
  for (const Row& row : {
           Row{{}, {}},
           Row{{"1-1", "0-2", "1-2"}, {{0, 1}, {2, 2}}},
           Row{{"0", "2-1", "1-3"}, {{2, 3}}},
           Row{{"1-2-7"}, {{0, 2}}},
       }) {
    EXPECT_EQ(OpenSectionsOf(row.values), row.open) << ::testing::PrintToString(row.values);
  }
  EXPECT_TRUE(log.empty()) << log;

  // An open section without a number for its photos ends the list; a closed one without is only closed.
  EXPECT_EQ(OpenSectionsOf({"1-1", "0-x", "1-x", "1-2"}), (std::vector<CaseSection>{{0, 1}}));
  EXPECT_NE(log.find("section 2"), std::string::npos) << log;
  // A bare "1" is open but has no photo code, so it ends the list just as "1-x" does.
  EXPECT_EQ(OpenSectionsOf({"1"}), (std::vector<CaseSection>{}));
}

TEST(CaseRules, PhotoCodesArrowsAndPictureNames) {
  EXPECT_EQ(PhotosFor(1), (CasePhotos{true, false}));
  EXPECT_EQ(PhotosFor(2), (CasePhotos{true, true}));
  EXPECT_EQ(PhotosFor(3), (CasePhotos{false, true}));
  // Code 0 gives the same pair as 3: the second photo alone.
  EXPECT_EQ(PhotosFor(0), (CasePhotos{false, true}));

  struct Row {
    int index, count;
    PageArrows arrows;
  };
  // The pair is back, then forward. With no section or just one there is nowhere to turn, so both
  // are off.
  for (const Row& row : {Row{0, 0, {}}, Row{0, 1, {}}, Row{0, 2, {false, true}}, Row{1, 2, {true, false}},
                         Row{1, 3, {true, true}}, Row{2, 3, {true, false}}}) {
    EXPECT_EQ(ArrowsAt(row.index, row.count), row.arrows) << row.index << " of " << row.count;
  }

  EXPECT_EQ(CasePhotoAddress("stories/22-lantern-ferry/extras/case", 22, 3, 2),
            "stories/22-lantern-ferry/extras/case/Story22GGCase3Sprite2");
  EXPECT_EQ(CaseFavoriteAddress("book", 23, 0), "book/Story23FavoriteCaseSprite0");
  EXPECT_EQ(CaseValueLine("Доверие", "7"), "Доверие: 7");
  // Without a label the colon goes too.
  EXPECT_EQ(CaseValueLine("", "7"), "7");
}

TEST(CaseRules, ClosingOnTheCoverKeepsTheStoredPageAndSection) {
  CaseStory file;
  file.ink.Set("GGLastSection", 2);
  CaseFileState state = file.Open();
  EXPECT_EQ(state.FirstPage(), kCaseCover);
  state.Close(file.ink);
  EXPECT_EQ(file.ink.Int("WhatLastPage"), kCaseCover);
  // No section is open in this story and the hero's page was not shown, yet the stored 2 comes
  // back untouched.
  EXPECT_EQ(file.ink.Int("GGLastSection"), 2);
}

TEST(CaseRules, ClosedOnFavouriteTwoItReopensThereAlsoAfterTheCover) {
  CaseStory file;
  file.ink.Set("GGCaseSection0", "1-1");
  file.ink.Set("GGCaseSection1", "1-2");
  file.ink.Set("GGLastSection", 1);

  CaseFileState first = file.Open();
  first.ShowHeroPage(file.ink);
  first.ShowFavorite(2);
  first.Close(file.ink);
  // Page 0 is the hero, so favourite 2 is stored as page 3.
  EXPECT_EQ(file.ink.Int("WhatLastPage"), 3);

  CaseFileState second = file.Open();
  EXPECT_EQ(second.FirstPage(), 3);
  // Closing on the cover replaces the stored 3, so the third opening starts on the cover. Going
  // back to the favourite must then store 3 again.
  second.ShowCover();
  second.Close(file.ink);

  CaseFileState third = file.Open();
  EXPECT_EQ(third.FirstPage(), kCaseCover);
  third.ShowFavorite(2);
  third.Close(file.ink);

  EXPECT_EQ(file.Open().FirstPage(), 3);
  // The section shown last survives all of that.
  EXPECT_EQ(file.ink.Int("GGLastSection"), 1);
  EXPECT_TRUE(file.log.empty()) << file.log;
}

TEST(CaseRules, LockedTabsAndPagesThatAreNoTabOpenOnTheCover) {
  CaseStory file({"FavoriteCase2"});
  file.ink.Set("FavoriteCase0", "0");
  // Tab 1 belongs to FavoriteCase0, locked by its "0", so the stored page cannot be opened and the
  // cover takes its place. Tab 2 still has the "1" that CaseStory gave it.
  file.ink.Set("WhatLastPage", 1);
  CaseFileState state = file.Open();
  EXPECT_FALSE(state.IsLocked(0));
  EXPECT_TRUE(state.IsLocked(1));
  EXPECT_FALSE(state.IsLocked(2));
  EXPECT_TRUE(state.IsLocked(3));  // Undeclared.
  EXPECT_TRUE(state.IsLocked(4));  // No tab.
  EXPECT_NE(file.log.find("FavoriteCase2"), std::string::npos) << file.log;
  EXPECT_EQ(state.FirstPage(), kCaseCover);

  // Numbers beyond the four tabs, and negative ones, fall back to the cover as well.
  for (const int stored : {7, -4}) {
    file.ink.Set("WhatLastPage", stored);
    EXPECT_EQ(file.Open().FirstPage(), kCaseCover) << stored;
  }
  file.ink.Set("WhatLastPage", 0);
  EXPECT_EQ(file.Open().FirstPage(), kCaseHeroPage);
}

TEST(CaseRules, TheHerosPageTurnsWithinTheOpenSectionsAndKeepsTheSectionInRange) {
  CaseStory file;
  file.ink.Set("GGCaseSection0", "1-1");
  file.ink.Set("GGCaseSection1", "0-2");
  file.ink.Set("GGCaseSection2", "1-2");
  // Sections 0 and 2 are open, so 5 is out of range. The page settles on the last open section,
  // {2, 2}, and logs the variable's name.
  file.ink.Set("GGLastSection", 5);
  CaseFileState state = file.Open();
  state.ShowHeroPage(file.ink);
  EXPECT_EQ(state.LastPage(), kCaseHeroPage);
  EXPECT_EQ(state.Shown(), (CaseSection{2, 2}));
  EXPECT_EQ(state.Arrows(), (PageArrows{true, false}));
  EXPECT_NE(file.log.find("GGLastSection"), std::string::npos) << file.log;

  // Turn tells whether the page moved. It stays put at either end, and going back from section 2
  // steps over the closed section 1 to reach 0.
  EXPECT_FALSE(state.Turn(+1));
  EXPECT_TRUE(state.Turn(-1));
  EXPECT_EQ(state.Shown(), (CaseSection{0, 1}));
  EXPECT_FALSE(state.Turn(-1));
  state.WriteSection(file.ink);
  EXPECT_EQ(file.ink.Int("GGLastSection"), 0);

  // A story that has opened nothing yet shows no section and no arrows.
  CaseStory empty;
  CaseFileState none = empty.Open();
  none.ShowHeroPage(empty.ink);
  EXPECT_EQ(none.Shown(), std::nullopt);
  EXPECT_EQ(none.Arrows(), PageArrows{});
  EXPECT_FALSE(none.Turn(+1));
}

TEST(CaseRules, PagesReadTheirTextsAndLeaveOutWhatTheStoryLacks) {
  CaseStory file;
  file.ink.Set("GGSectionName0", "The ferry");
  file.ink.Set("GGSectionDescription0", "Forty crossings a night.");
  const CaseSectionPage named = SectionPageOf(file.ink, 0);
  EXPECT_EQ(named.title, "The ferry");
  EXPECT_EQ(named.description, "Forty crossings a night.");
  // GGSectionName2 is not declared, which gives no title instead of an empty one. This gap is not
  // logged, as the empty log below confirms.
  EXPECT_EQ(SectionPageOf(file.ink, 2).title, std::nullopt);

  file.ink.Set("FavoriteName1", "Maren");
  file.ink.Set("FavoriteCaseDescription1", "Keeps the lamps.");
  file.ink.Set("LoveName", "Love");
  file.ink.Set("FriendshipName", "Trust");
  file.ink.Set("MarenLove", 4);
  file.ink.Set("MarenTrust", "high");
  // The caller names the two variables to read, while their labels come from LoveName and
  // FriendshipName. Numbers and texts both work as values: 4 becomes "Love: 4".
  EXPECT_EQ(FavoritePageOf(file.ink, 1, "MarenLove", "MarenTrust"),
            (CaseFavoritePage{"Maren", "Keeps the lamps.", "Love: 4", "Trust: high"}));
  EXPECT_TRUE(file.log.empty()) << file.log;

  // FavoriteName0 and Nobody are not declared, so they are logged and the name is left empty. With
  // an empty variable name the line keeps its label and has no value.
  const CaseFavoritePage missing = FavoritePageOf(file.ink, 0, "", "Nobody");
  EXPECT_EQ(missing.name, "");
  EXPECT_EQ(missing.love, "Love: ");
  file.ink.Set("LoveName", "");
  // With neither label nor value the line is empty, without a stray colon.
  EXPECT_EQ(FavoritePageOf(file.ink, 0, "", "").love, "");
  EXPECT_NE(file.log.find("FavoriteName0"), std::string::npos) << file.log;
  EXPECT_NE(file.log.find("Nobody"), std::string::npos) << file.log;
}

TEST(CaseRules, AStoryWithoutTheStoredPlacesOpensOnTheCoverAndClosesWithoutThem) {
  CaseStory file({"WhatLastPage", "GGLastSection"});
  CaseFileState state = file.Open();
  EXPECT_EQ(state.FirstPage(), kCaseCover);
  EXPECT_EQ(state.SectionNow(), 0);
  state.ShowFavorite(0);
  // Close would store the page of favourite 0, but the story has no variable for it, and that must
  // not throw.
  EXPECT_NO_THROW(state.Close(file.ink));
  EXPECT_NE(file.log.find("WhatLastPage"), std::string::npos) << file.log;
}

}  // namespace
}  // namespace game
