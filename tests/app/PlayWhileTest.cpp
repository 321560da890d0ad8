// The playtests' repeated include, which plays a game's moves until the game ends: it stops at the first step after
// that, not at the end of a round, and never plays more rounds than it is given.
#include <gtest/gtest.h>

#include "Player.h"

namespace {

std::string played;

const playtest::StepTable kNote{
    {"note", [](playtest::Player&, const playtest::Step& step) { played += step.Text(0); }}};

TEST(PlayWhile, StopsAtTheStepWhereItNoLongerHoldsOrAfterItsRounds) {
  struct Case {
    int holdsFor;  ///< How often the condition holds when asked.
    int rounds;
    std::string played;
  };
  const Case cases[] = {
      {4, 100, "abca"},  // Within the second round.
      {3, 100, "abc"},   // At the end of one.
      {100, 2, "abcabc"},
      {0, 5, ""},
  };
  playtest::Player player{{}};
  const std::vector<playtest::Step> steps = playtest::ParseScript("note a\nnote b\nnote c", "moves");
  for (const Case& tried : cases) {
    played.clear();
    int asked = 0;
    player.PlayWhile(steps, [&] { return asked++ < tried.holdsFor; }, tried.rounds);
    EXPECT_EQ(played, tried.played) << "holding " << tried.holdsFor << " times, in " << tried.rounds << " rounds";
  }
}

}  // namespace
