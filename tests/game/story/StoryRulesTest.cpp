/*
 * Checks the helpers that read a running ink story and decide what may be done with it. Most tests
 * build the same tiny story, move it on with Continue and write its variables through
 * InkVariables. That object keeps no values of its own: what it sets is seen by the rules that are
 * handed the story alone. The last tests need no story and cover line texts and the conventions of
 * single chapters.
 */
#include "game/story/controller/StoryRules.h"

#include <gtest/gtest.h>

#include "game/story/controller/ChapterPosition.h"
#include "game/story/controller/InkVariables.h"
#include "ink/Story.h"

namespace game {
namespace {

/// Two lines, the second in location 3, and then a choice.
ink::Story MakeStory() {
  // The first Continue gives "One" with location still 0. The second runs the assignment of 3,
  // gives "Two" and stops at the choice "Go". The global block declares each variable as 0, and a
  // name left out of it cannot be read.
  return ink::Story(R"({"inkVersion": 21, "listDefs": {}, "root": [
    ["^One", "\n", "ev", 3, "/ev", {"VAR=": "location", "re": true}, "^Two", "\n",
     "ev", "str", "^Go", "/str", "/ev", {"*": "0.c-0", "flg": 20}, {"c-0": ["end", {"#f": 5}]}],
    "done",
    {"global decl": ["ev", 0, {"VAR=": "location"}, 0, {"VAR=": "Sohranenie"}, 0, {"VAR=": "garderob"},
       0, {"VAR=": "LocAfterLoc"}, 0, {"VAR=": "MiniGame"}, 0, {"VAR=": "first"}, 0, {"VAR=": "second"},
       "/ev", "end", null]}]})");
}

TEST(InkVariables, ReadsNumbersWhicheverWayTheScriptHoldsThem) {
  ink::Story story = MakeStory();
  const InkVariables vars(story);
  vars.Set("first", "1");
  EXPECT_TRUE(vars.Is("first", 1));
  vars.Set("first", 0.66f);
  EXPECT_EQ(vars.Text("first"), "0.66");
  // Split at the dashes this is "2", "1", "1,5" and "0.25", so field 2 shows that a decimal comma
  // is read like a point.
  vars.Set("first", "2-1-1,5-0.25");
  EXPECT_EQ(vars.Fields("first", "-").Float(2), 1.5f);
  EXPECT_EQ(vars.Fields("first", "-").Float(3), 0.25f);
}

TEST(InkVariables, BadValuesThrow) {
  ink::Story story = MakeStory();
  const InkVariables vars(story);
  vars.Set("first", "1-x");
  EXPECT_THROW(vars.Int("first"), std::invalid_argument);
  EXPECT_THROW(vars.Fields("first", "-").Int(1), std::invalid_argument);
  // "1-x" has only fields 0 and 1. A missing field is out of range, while one that is no number is
  // an invalid argument.
  EXPECT_THROW(vars.Fields("first", "-").Text(2), std::out_of_range);
  EXPECT_THROW(vars.Text("undeclared"), std::out_of_range);
}

TEST(InkVariables, LookingAheadLeavesTheStoryWhereItWas) {
  ink::Story story = MakeStory();
  story.Continue();
  // The whole saved state is compared as text, so a peek that moved the story or changed a
  // variable would show up.
  const std::string before = story.SaveState();
  EXPECT_EQ(InkVariables(story).PeekNextLocation(), 3);
  EXPECT_EQ(story.SaveState(), before);
  story.Continue();
  EXPECT_EQ(InkVariables(story).PeekNextLocation(), std::nullopt);
}

TEST(StoryRules, AnyOneOpenGateAllowsASaveUnlessTheScriptForbidsIt) {
  ink::Story story = MakeStory();
  const InkVariables vars(story);
  story.Continue();
  // The value 1 forbids saving whatever else holds, and it counts as text too.
  vars.Set(InkVar::kSaveGate, "1");
  EXPECT_FALSE(MaySaveOnTap(story));

  // With 2 here and the other three at 1, only the story's position can decide: a save is allowed
  // after the first line and refused after the second, where the choice waits. Setting 0 allows it
  // there as well.
  vars.Set(InkVar::kSaveGate, 2);
  for (const auto gate : {InkVar::kShop, InkVar::kInterlude, InkVar::kMiniGame}) vars.Set(gate, 1);
  EXPECT_TRUE(MaySaveOnTap(story));
  story.Continue();
  EXPECT_FALSE(MaySaveOnTap(story));
  vars.Set(InkVar::kSaveGate, 0);
  EXPECT_TRUE(MaySaveOnTap(story));
}

TEST(StoryRules, ASpacedNameGoesIntoTheFirstVariableThatHoldsItSqueezed) {
  ink::Story story = MakeStory();
  const InkVariables vars(story);
  vars.Set("first", "MaryAnn");
  vars.Set("second", "MaryAnn");
  RestoreSpacesInNames(story, {"MaryAnn", "Mary Ann"});
  EXPECT_EQ(vars.Text("first"), "Mary Ann");
  EXPECT_EQ(vars.Text("second"), "MaryAnn");
}

TEST(StoryRules, AStateWithoutItsChoicesStillLoads) {
  ink::Story story = MakeStory();
  story.Continue();
  story.Continue();
  // Without a choice to begin with, the empty list after loading would prove nothing.
  ASSERT_EQ(story.CurrentChoices().size(), 1u);
  story.LoadState(WithoutSavedChoices(story.SaveState()));
  EXPECT_TRUE(story.CurrentChoices().empty());
}

TEST(StoryRules, LinesLoseOnlyTheirBreak) {
  EXPECT_EQ(WithoutLineBreak("Да\n"), "Да");
  EXPECT_EQ(WithoutLineBreak("Да"), "Да");
  EXPECT_EQ(WithoutLineBreak(""), "");
  // Only an equals sign with spaces round it splits the line: the second part is the source. "a=b"
  // therefore stays whole as the quotation.
  EXPECT_EQ(ParseEpigraph("a = b = c\n").source, "b");
  EXPECT_EQ(ParseEpigraph("a=b\n").quotation, "a=b");
}

TEST(ChapterPosition, OlderChaptersKeepTheirConventions) {
  const struct {
    ChapterPosition position;
    NpcLists lists;
    bool gamePlacesLeftNpc;
    bool hasCutSceneColor;
  } cases[] = {
      {{1, 1, 9}, NpcLists::OfChapter, true, false}, {{1, 2, 8}, NpcLists::Current, false, false},
      {{2, 3, 5}, NpcLists::Current, false, false},  {{2, 3, 6}, NpcLists::Current, false, true},
      {{2, 5, 2}, NpcLists::Current, true, true},    {{3, 1, 8}, NpcLists::FirstForm, true, false},
      {{3, 9, 9}, NpcLists::Current, false, false},  {{4, 1, 4}, NpcLists::OfChapter, true, false},
      {{4, 1, 6}, NpcLists::FirstForm, true, false}, {{5, 1, 3}, NpcLists::Current, true, false},
      {{7, 1, 1}, NpcLists::Current, true, false},   {{7, 2, 1}, NpcLists::Current, false, true},
      {{24, 1, 1}, NpcLists::Current, false, true},
  };
  for (const auto& [position, lists, gamePlacesLeftNpc, hasCutSceneColor] : cases) {
    // Names the failing row as story-book-chapter, such as 2-3-6, the chapter after 2-3-5 and the
    // one where the cut scene colour appears.
    SCOPED_TRACE(testing::Message() << position.story << "-" << position.book << "-" << position.chapter);
    EXPECT_EQ(position.NpcListsInUse(), lists);
    EXPECT_EQ(position.GamePlacesLeftNpc(), gamePlacesLeftNpc);
    EXPECT_EQ(position.HasCutSceneColor(), hasCutSceneColor);
  }
}

}  // namespace
}  // namespace game
