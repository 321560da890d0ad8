#include "game/extras/panels/FamilyTreeRules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(FamilyTreeRules, CharacterStatesFitTheButtons) {
  // A short list hides the characters that it lacks; a long one loses what lies beyond the buttons.
  EXPECT_EQ(CharacterStates("1-0", 4), (std::vector<std::string>{"1", "0", "2", "2"}));
  EXPECT_EQ(CharacterStates("1-0-3-0-0-0", 3), (std::vector<std::string>{"1", "0", "3"}));
  EXPECT_EQ(CharacterStates("", 2), (std::vector<std::string>{"", "2"}));
}

TEST(FamilyTreeRules, FlagsLinesAndStates) {
  EXPECT_EQ(TreeFlag("0-1-1"), kLockedTree);
  EXPECT_EQ(TreeFlag("2-0"), 2);
  EXPECT_EQ(TreeFlag("x-0"), kLockedTree);  // A flag that is no number keeps the tree locked.
  EXPECT_EQ(LinesShown("1-0-2-01"), (std::vector<bool>{true, false, false, true}));  // By value: 01 is 1.
  EXPECT_EQ(StateNumber("3"), 3);
  EXPECT_EQ(StateNumber("?"), kHiddenCharacter);
}

}  // namespace
}  // namespace game
