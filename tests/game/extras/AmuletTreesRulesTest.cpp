/*
 * Checks which amulet entries show and what their descriptions say, using a stub story read
 * through PanelInk. The log tells whether a variable was missing.
 */
#include "game/extras/panels/AmuletTreesRules.h"

#include <gtest/gtest.h>

#include "../story/StubStory.h"
#include "game/extras/PanelInk.h"

namespace game {
namespace {

TEST(AmuletTreesRules, OnlyEntriesHoldingOneShowAndDescriptionsComeFromTheScript) {
  const auto story = StubStory({"Amulet0", "Amulet1", "Amulet2", "AmuletText1"});
  PanelInk ink(*story);
  std::string log;
  engine::LogListener listener{[&](engine::LogLevel, const std::string& line) { log += line + '\n'; }};
  ink.Set("Amulet0", "1");
  // The number 1 counts just as the text "1" does, while "2" keeps its entry hidden.
  ink.Set("Amulet1", 1);
  ink.Set("Amulet2", "2");
  ink.Set("AmuletText1", "Carved from a ferry oar.");
  EXPECT_EQ(AmuletEntriesShown(ink, "Amulet", 3), (std::vector<bool>{true, true, false}));
  EXPECT_TRUE(log.empty()) << log;

  // The story declares no fourth amulet: the entry is hidden and its name logged, and the call
  // still succeeds.
  EXPECT_EQ(AmuletEntriesShown(ink, "Amulet", 4), (std::vector<bool>{true, true, false, false}));
  EXPECT_NE(log.find("Amulet3"), std::string::npos) << log;

  EXPECT_EQ(AmuletDescription(ink, "AmuletText", 1), "Carved from a ferry oar.");
  EXPECT_EQ(AmuletDescription(ink, "AmuletText", 0), "");
  EXPECT_NE(log.find("AmuletText0"), std::string::npos) << log;
}

}  // namespace
}  // namespace game
