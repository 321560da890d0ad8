/*
 * Checks three small helpers that complete an address, vet a file name and turn a story number
 * into a scene name.
 */
#include <gtest/gtest.h>

#include "game/story/assets/PromezhutochnayaScena.h"
#include "game/story/assets/Zagruzka.h"

namespace game {
namespace {

TEST(OlderFiles, TakeTheSchemeOnlyForAHostWithoutOneAndRefuseNamesThatLeaveTheirFolder) {
  EXPECT_EQ(OlderFileAddress("//assets.example", "https:", "/Sprites/Location"),
            "https://assets.example/Sprites/Location");
  EXPECT_EQ(OlderFileAddress("http://127.0.0.1:8080", "https:", "/Sprites/Location/0/Players/a.png"),
            "http://127.0.0.1:8080/Sprites/Location/0/Players/a.png");

  for (const char* name : {"harbour.png", "Гавань 2.png", "a.b.png"}) EXPECT_TRUE(IsPlainFileName(name)) << name;
  // Separators of either kind are refused, and so is a leading double dot, even in "..png", which
  // names no parent folder. Single dots inside a name pass.
  for (const char* name : {"", ".", "..", "../a.png", "a/b.png", "a\\b.png", "..png"}) {
    EXPECT_FALSE(IsPlainFileName(name)) << name;
  }
}

TEST(OlderFiles, OnlyTheFirstThreeStoriesHaveAnOlderScene) {
  EXPECT_EQ(OlderStoryScene(1), "History");
  EXPECT_EQ(OlderStoryScene(2), "HistoryTwo");
  EXPECT_EQ(OlderStoryScene(3), "HistoryThree");
  // Numbers on both sides of the range give no scene rather than an error.
  EXPECT_EQ(OlderStoryScene(0), std::nullopt);
  EXPECT_EQ(OlderStoryScene(4), std::nullopt);
}

}  // namespace
}  // namespace game
