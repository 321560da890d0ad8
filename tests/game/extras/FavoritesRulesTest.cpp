/*
 * Checks how favourites are read out of ink variables, against a stub story that declares just the
 * names it is given. The Gallery fixture declares and fills story 14's variables; a test then
 * changes single values through PanelInk and reads the list again, so each expectation follows
 * from the script's current state. A LogListener collects log lines, which lets the tests tell a
 * quiet end of the list from a reported one. The starting favourite, the arrows and the value text
 * are checked as plain functions of their arguments.
 */
#include "game/extras/panels/FavoritesRules.h"

#include <gtest/gtest.h>

#include "../story/StubStory.h"
#include "game/extras/PanelInk.h"

namespace game {
namespace {

/// Story 14's gallery, with favourites 0 to `count` - 1 declared and each in it.
struct Gallery {
  // Members are initialised in this order: story is built from views into names, and ink from
  // *story, so neither may move above what it needs.
  std::vector<std::string> names;
  std::shared_ptr<ink::Story> story;
  PanelInk ink;
  std::string log;
  // The lambda writes through `this`, so a Gallery must stay where it was built. As the last
  // member, the listener is destroyed before log.
  engine::LogListener listener{[this](engine::LogLevel, const std::string& line) { log += line + '\n'; }};

  // The `extra` names are declared but get no value here; tests use them to place a favourite
  // beyond a gap or to leave one incomplete.
  explicit Gallery(int count, std::vector<std::string> extra = {})
      : names(Names(count, std::move(extra))),
        story(StubStory(std::vector<std::string_view>(names.begin(), names.end()))),
        ink(*story) {
    // NpcFriendship is declared but not set, which is why favourite 2 is expected with the
    // friendship "0" beside its love of "20".
    for (int i = 0; i < count; ++i) {
      ink.Set(FavoriteVariable("Story{0}Favorite", 14, i), "1");
      ink.Set(FavoriteVariable("Story{0}NameFavorite", 14, i), fmt::format("Name{}", i));
      ink.Set(FavoriteVariable("Story{0}NpcLove", 14, i), fmt::format("{}0", i));
      ink.Set(FavoriteVariable("Story{0}SpriteFavorite", 14, i), fmt::format("cameos/{}", i));
    }
  }

  // No description variable is declared, so reading with descriptions fails at favourite 0.
  static std::vector<std::string> Names(int count, std::vector<std::string> names) {
    for (int i = 0; i < count; ++i) {
      for (std::string_view pattern : {"Story14Favorite", "Story14NameFavorite", "Story14NpcLove",
                                       "Story14NpcFriendship", "Story14SpriteFavorite"}) {
        // Gives "Story14Favorite0" and so on, which must match what FavoriteVariable builds from
        // its pattern, 14 and the index.
        names.push_back(fmt::format("{}{}", pattern, i));
      }
    }
    return names;
  }

  std::vector<std::string> NamesRead(bool withDescriptions = false) const {
    std::vector<std::string> names;
    for (const Favorite& favorite : ReadFavorites(ink, 14, withDescriptions)) names.push_back(favorite.name);
    return names;
  }
};

TEST(FavoritesRules, TheGalleryHoldsTheFavouritesInUpToTheFirstUndeclaredIndex) {
  Gallery gallery(4);
  const std::vector<Favorite> all = ReadFavorites(gallery.ink, 14, false);
  ASSERT_EQ(all.size(), 4u);
  // The values are the script's text, unparsed.
  EXPECT_EQ(all[2], (Favorite{"Name2", "20", "0", "cameos/2", ""}));

  // A flag of "0" hides its own favourite without ending the scan: 0, 2 and 3 remain, and nothing
  // is logged.
  gallery.ink.Set("Story14Favorite1", "0");
  EXPECT_EQ(gallery.NamesRead(), (std::vector<std::string>{"Name0", "Name2", "Name3"}));
  EXPECT_TRUE(gallery.log.empty()) << gallery.log;
}

TEST(FavoritesRules, AGapEndsTheGalleryAndAFavouriteWithoutItsVariablesEndsItBeforeIt) {
  // Favourite 5 is declared, but 4 is not.
  Gallery gap(4, {"Story14Favorite5", "Story14NameFavorite5"});
  gap.ink.Set("Story14Favorite5", "1");
  EXPECT_EQ(gap.NamesRead().size(), 4u);

  // Favourite 3 has its flag and name but no love value, so the three before it are kept and the
  // log names the missing variable.
  Gallery broken(3, {"Story14Favorite3", "Story14NameFavorite3"});
  broken.ink.Set("Story14Favorite3", "1");
  EXPECT_EQ(broken.NamesRead().size(), 3u);
  EXPECT_NE(broken.log.find("Story14NpcLove3"), std::string::npos);

  // Descriptions are read only where the page shows them.
  Gallery plain(2);
  EXPECT_EQ(plain.NamesRead(true).size(), 0u);
  EXPECT_NE(plain.log.find("Story14FavoriteDescription0"), std::string::npos);
}

TEST(FavoritesRules, TheGalleryOpensOnTheFavouriteLastShown) {
  const std::vector<Favorite> five{{"A"}, {"B"}, {"C"}, {"C"}, {"E"}};
  // An empty name stands for no favourite shown yet and gives the first index, provided the list
  // has one.
  EXPECT_EQ(FirstFavorite(five, ""), 0);
  EXPECT_EQ(FirstFavorite(five, "B"), 1);
  EXPECT_EQ(FirstFavorite(five, "C"), 2);  // The first of two with one name.
  EXPECT_EQ(FirstFavorite(five, "Zed"), std::nullopt);
  EXPECT_EQ(FirstFavorite({}, ""), std::nullopt);
  EXPECT_EQ(FirstFavorite({}, "A"), std::nullopt);
}

TEST(FavoritesRules, ArrowsPointOnlyAtNeighboursThatThereAre) {
  struct Case {
    int index, count;
    PageArrows arrows;
  };
  // In PageArrows the first flag is for the previous neighbour, the second for the next: 0 of 2
  // has just the next.
  for (const Case& c : {Case{0, 0, {}}, Case{0, 1, {}}, Case{0, 2, {false, true}}, Case{1, 2, {true, false}},
                        Case{2, 5, {true, true}}, Case{4, 5, {true, false}}}) {
    EXPECT_EQ(ArrowsAt(c.index, c.count), c.arrows) << c.index << " of " << c.count;
  }
}

TEST(FavoritesRules, AValueStandsUnderItsLabelAtTheFontSize) {
  EXPECT_EQ(ValueLine("Friendship", "7", 52), "Friendship:\n<size=52>7");
  EXPECT_EQ(ValueLine("Дружба", "Крепкая", 40.5f), "Дружба:\n<size=40.5>Крепкая");
}

TEST(FavoritesRules, ThePageShowsTheFavouritesTheStoryHasBroughtIn) {
  const auto story = StubStory({"lucan_turnOn", "lucan_name", "lucan_description", "poppy_turnOn", "poppy_name",
                                "poppy_description", "tally_turnOn", "odile_turnOn"});
  PanelInk ink(*story);
  std::string log;
  engine::LogListener listener{[&](engine::LogLevel, const std::string& line) { log += line + '\n'; }};
  ink.Set("lucan_turnOn", "1");
  ink.Set("lucan_name", "Lucan");
  ink.Set("lucan_description", "Flies.");
  // "yes" does not count as brought in, although Poppy's texts are declared.
  ink.Set("poppy_turnOn", "yes");
  ink.Set("odile_turnOn", "1");

  // Tally is not in yet, so his missing texts do no harm; Odile is, and without them her button stays hidden.
  EXPECT_EQ(FavoritesOnPage(ink, {"lucan", "poppy", "tally", "odile", "silvio"}),
            (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(log.find("tally"), std::string::npos);
  EXPECT_NE(log.find("odile_name"), std::string::npos);
  EXPECT_NE(log.find("silvio_turnOn"), std::string::npos);

  const FavoriteCard card = CardOf(ink, "lucan");
  EXPECT_EQ(card.name, "Lucan");
  EXPECT_EQ(card.description, "Flies.");
}

}  // namespace
}  // namespace game
