/*
 * Checks the rules of the ally card game without a scene: which allies get a card, how the ring of
 * cards is set up for their number, and whether the pick wins. An ally is known by its index,
 * which links its name, its state and its variable, such as Allies_3 for the fourth name. A choice
 * takes one pick, and later ones return nothing.
 */
#include <gmock/gmock.h>

#include "game/minigames/games/allies/AllyChoice.h"

namespace game {
namespace {

using testing::ElementsAre;

const std::vector<std::string> kNames = {"Iris", "Dorian", "Milo", "Kallias"};

TEST(AllyCardsTest, TheRingFollowsTheNumberOfCards) {
  // The game curve goes with even counts, and turning starts at two cards. Density is 1 except for
  // two cards (6) and three (2).
  const struct {
    int cards;
    AllyRing ring;
  } cases[] = {{0, {.density = 1, .usesGameCurve = true, .turns = false}},
               {1, {.density = 1, .usesGameCurve = false, .turns = false}},
               {2, {.density = 6, .usesGameCurve = true, .turns = true}},
               {3, {.density = 2, .usesGameCurve = false, .turns = true}},
               {4, {.density = 1, .usesGameCurve = true, .turns = true}},
               {5, {.density = 1, .usesGameCurve = false, .turns = true}}};
  for (const auto& [cards, ring] : cases) EXPECT_EQ(AllyRingFor(cards), ring) << cards;
}

TEST(AllyCardsTest, OnlyAlliesWhoHaveComeGetACardAndThePickIsMadeOnce) {
  // Only state 1 earns a card, so the states 1, 3, 2, 1 leave indices 0 and 3.
  AllyChoice choice(kNames, {1, 3, 2, 1});
  EXPECT_THAT(choice.Cards(), ElementsAre(0, 3));
  EXPECT_EQ(choice.Ring().density, 6);

  EXPECT_EQ(choice.Pick("Kallias", "Allies_1-Allies_3"), (AllyPick{.variable = "Allies_3", .won = true}));
  // A second tap on the button, or the end of the game's time, changes nothing.
  EXPECT_EQ(choice.Pick("Iris", "Allies_0"), std::nullopt);
  EXPECT_TRUE(choice.IsDecided());
}

// Winners are names joined by dashes and compared whole: Allies_1 does not win against Allies_10,
// though it begins it.
TEST(AllyCardsTest, APickWinsOnlyWhenItsVariableIsNamedWhole) {
  const struct {
    std::vector<std::string> names;
    const char* inFront;
    const char* winners;
    AllyPick pick;
  } cases[] = {
      {kNames, "Dorian", "Allies_1", {"Allies_1", true}},
      {kNames, "Milo", "Allies_1-Allies_3", {"Allies_2", false}},
      {kNames, "Dorian", "Allies_10-Allies_11", {"Allies_1", false}},
      {kNames, "Dorian", "", {"Allies_1", false}},
      // Two allies by one name: the later one is taken.
      {{"Iris", "Iris", "Milo"}, "Iris", "Allies_0", {"Allies_1", false}},
      // A name that no ally has picks the first.
      {kNames, "Nobody", "Allies_0", {"Allies_0", true}},
  };
  for (const auto& [names, inFront, winners, pick] : cases) {
    // Every ally is given state 1, so that the cases differ by name and winners alone.
    AllyChoice choice(names, std::vector<int>(names.size(), 1));
    EXPECT_EQ(choice.Pick(inFront, winners), pick) << inFront << " / " << winners;
  }
}

TEST(AllyCardsTest, WithNobodyToPickThePickIsLostAndNamesNoAlly) {
  AllyChoice choice(kNames, {0, 3, 2, 0});
  EXPECT_TRUE(choice.Cards().empty());
  EXPECT_EQ(choice.Pick("", "Allies_0"), AllyPick{});
  // The empty pick has used up the choice as well.
  EXPECT_EQ(choice.Pick("", "Allies_0"), std::nullopt);
}

}  // namespace
}  // namespace game
