/*
 * Checks three sets of rules without a scene: the recap text put together from visited choices,
 * the search for a book on a shelf, and the paging and scoring of billiards. The recap tests share
 * a fixture whose visits callback reads a map, so a test sets up a story by filling visited before
 * it asks for the text.
 */
#include "game/minigames/games/recap/RecapRules.h"

#include <gtest/gtest.h>

#include <map>

#include "game/minigames/games/billiards/Story16MiniGame4.h"
#include "game/minigames/games/books/ShelfSearch.h"

namespace game {
namespace {

DataForGlossary Node(std::vector<std::string> texts) {
  DataForGlossary node;
  // Each text gets two variants, plain and with "!", and the recap's second argument chooses
  // between them.
  for (const std::string& text : texts) node.Texts.push_back({{}, {text, text + "!"}});
  return node;
}

struct Recap {
  std::vector<DataForGlossary> data{Node({"never"}), Node({"1.1", "1.2", "1.3"}), Node({"2.1"}), Node({"3.1"}),
                                    Node({}),        Node({"5.1", "5.2"})};
  std::map<std::string, int> visited;
  // The callback keeps a pointer to its own Recap. A copied or moved Recap would go on reading the
  // map of the first one, so tests build it in place.
  VisitCounter visits = [this](const std::string& path) { return visited.contains(path) ? visited[path] : 0; };
};

TEST(RecapRules, AllFollowsTheDataWithBreaks) {
  Recap recap;
  EXPECT_EQ(RecapAll(recap.data, 0, recap.visits), "");
  recap.visited = {{"Node_2Choice_1", 1}, {"Node_1Choice_3", 2}};
  // Choices are numbered from 1, and the text follows the data, not the visits. Two visits to the
  // same choice still give its text once.
  EXPECT_EQ(RecapAll(recap.data, 0, recap.visits), "1.3<br><br>2.1<br><br>");
  EXPECT_EQ(RecapAll(recap.data, 1, recap.visits), "1.3!<br><br>2.1!<br><br>");
  EXPECT_EQ(RecapPath(3, 2), "Node_3Choice_2");
}

TEST(RecapRules, ListedNodesKeepTheirOrderAndRepeats) {
  Recap recap;
  recap.visited = {{"Node_5Choice_2", 1}, {"Node_2Choice_1", 1}, {"Node_1Choice_1", 1}, {"Node_0Choice_1", 1}};
  // Listed nodes are joined without breaks: "5.2" and "2.1" run together.
  EXPECT_EQ(RecapListed(recap.data, 0, "Node_5=Node_2", recap.visits), "5.22.1");
  // A listed value may name node 0, which the walk over all nodes never reaches.
  EXPECT_EQ(RecapListed(recap.data, 0, "Node_0=Node_1", recap.visits), "never1.1");
  EXPECT_EQ(RecapAll(recap.data, 0, recap.visits), "1.1<br><br>2.1<br><br>5.2<br><br>");
  EXPECT_EQ(RecapListed(recap.data, 0, "Node_2=Node_2", recap.visits), "2.12.1");
  // "all" is no "All": it names no node, and neither do nodes that the data lack.
  EXPECT_EQ(RecapListed(recap.data, 0, "all=Node_9=Node_x=Node_1", recap.visits), "1.1");
}

TEST(ShelfRules, TheRightBookWinsAtOnceAndTheThirdWrongOneLoses) {
  ShelfSearch first;
  EXPECT_EQ(first.Tap("Finish"), ShelfSearch::Outcome::Won);

  ShelfSearch search;
  EXPECT_EQ(search.Tap("Player"), ShelfSearch::Outcome::Going);
  EXPECT_EQ(search.Tap("Untagged"), ShelfSearch::Outcome::Going);  // The shelf itself counts for nothing.
  EXPECT_EQ(search.Tap("Player"), ShelfSearch::Outcome::Going);
  // This is the fourth tap but only the third miss, as "Untagged" cost nothing.
  EXPECT_EQ(search.Tap("Player"), ShelfSearch::Outcome::Lost);
  EXPECT_EQ(search.misses, 3);
  EXPECT_TRUE(ShelfSearch::IsBook("Finish"));
  EXPECT_FALSE(ShelfSearch::IsBook("Untagged"));
}

TEST(BilliardRules, PagingWrapsAndOnlyBothRightWin) {
  EXPECT_EQ(PageStick(0, -1, 4), 3);
  EXPECT_EQ(PageStick(3, +1, 4), 0);
  EXPECT_EQ(PageStick(1, +1, 4), 2);
  // With no sticks to page through, the index stays 0 instead of wrapping.
  EXPECT_EQ(PageStick(0, +1, 0), 0);
  // The result is the number of wrong choices, so 0 is the win.
  EXPECT_EQ(ShotOutcome(true, true), 0);
  EXPECT_EQ(ShotOutcome(true, false), 1);
  EXPECT_EQ(ShotOutcome(false, true), 1);
  EXPECT_EQ(ShotOutcome(false, false), 2);
}

}  // namespace
}  // namespace game
