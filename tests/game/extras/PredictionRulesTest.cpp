/*
 * Checks the drawing of predictions, whose whole state lives in two ink variables: the attempts
 * left and the list of names already drawn. PredictionDeck::Read builds a snapshot of opened and
 * remaining cards from them, and Draw writes its result back to the script, so a deck must be read
 * again before the next draw. The tests follow that cycle with seeded random numbers, then feed in
 * gaps, exhausted decks and broken values.
 */
#include "game/extras/panels/PredictionRules.h"

#include <gtest/gtest.h>

#include <set>

#include "../story/StubStory.h"
#include "engine/base/Random.h"
#include "game/extras/PanelInk.h"

namespace game {
namespace {

struct Deck {
  // The story must come before ink, which is built from it; log comes before the listener that
  // appends to it.
  std::shared_ptr<ink::Story> story;
  PanelInk ink;
  std::string log;
  engine::LogListener listener{[this](engine::LogLevel, const std::string& line) { log += line + '\n'; }};

  /// A script that declares `declared` of the five predictions, with so many attempts and that drawn list.
  Deck(std::vector<std::string_view> declared, int attempts, std::string opened)
      : story(StubStory(With(std::move(declared)))), ink(*story) {
    ink.Set("Prediction", attempts);
    ink.Set("Opened_Prediction", opened);
  }

  // Adds the two variables that hold the state, which the constructor then sets. The views do not
  // own their text, so callers pass string literals.
  static std::vector<std::string_view> With(std::vector<std::string_view> names) {
    names.insert(names.end(), {"Prediction", "Opened_Prediction"});
    return names;
  }
};

const std::vector<std::string_view> kFour{"Prediction_Description0", "Prediction_Description1",
                                          "Prediction_Description2", "Prediction_Description3"};

TEST(PredictionRules, TwoAttemptsDrawTwoDifferentPredictionsAndKeepThemInTheScript) {
  // One seed could miss a repeat by luck: if the second draw ignored the first, it would repeat it
  // about one time in four.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Deck deck(kFour, 2, "");
    engine::Random random(seed);
    PredictionDeck cards = PredictionDeck::Read(deck.ink);
    ASSERT_TRUE(cards.CanDraw());
    const std::string first = cards.Draw(deck.ink, random);
    EXPECT_EQ(deck.ink.Int("Prediction"), 1);

    // The panel reads the script again once the drawn prediction is closed.
    cards = PredictionDeck::Read(deck.ink);
    EXPECT_EQ(cards.opened, std::vector<std::string>{first});
    EXPECT_EQ(cards.remaining.size(), 3u);
    const std::string second = cards.Draw(deck.ink, random);
    EXPECT_NE(first, second) << "seed " << seed;
    EXPECT_EQ(deck.ink.Int("Prediction"), 0);
    // Each name is followed by "===", the last one too, so a draw can simply append.
    EXPECT_EQ(deck.ink.Text("Opened_Prediction"), first + "===" + second + "===");

    cards = PredictionDeck::Read(deck.ink);
    // Two cards remain, but both attempts are spent.
    EXPECT_FALSE(cards.CanDraw());
    EXPECT_EQ(cards.opened, (std::vector<std::string>{first, second}));
  }
}

TEST(PredictionRules, EveryPredictionComesUpOnceBeforeTheDeckRunsOut) {
  Deck deck(kFour, 9, "");
  engine::Random random(7);
  std::set<std::string> drawn;
  // The deck is read anew each round, since Draw records its card in the script. The set's insert
  // reports false for a name seen before, which would expose a repeat.
  for (PredictionDeck cards = PredictionDeck::Read(deck.ink); cards.CanDraw(); cards = PredictionDeck::Read(deck.ink)) {
    EXPECT_TRUE(drawn.insert(cards.Draw(deck.ink, random)).second);
  }
  EXPECT_EQ(drawn.size(), 4u);
  // Attempts are left over, but nothing to spend them on: the draw stays off rather than failing.
  EXPECT_EQ(deck.ink.Int("Prediction"), 5);
  // Draw insists on its precondition: calling it while CanDraw is false throws.
  EXPECT_THROW(PredictionDeck::Read(deck.ink).Draw(deck.ink, random), std::logic_error);
}

TEST(PredictionRules, TheDrawIsOffWithoutAnAttemptOrSomethingToDraw) {
  struct Case {
    int attempts;
    std::string opened;
    bool canDraw;
  };
  // A negative count is treated as no attempts. In the last case attempts are left, but the four
  // declared cards are all drawn.
  for (const Case& c : {Case{0, "", false}, Case{-2, "", false}, Case{1, "", true},
                        Case{3,
                             "Prediction_Description0===Prediction_Description1===Prediction_Description2==="
                             "Prediction_Description3===",
                             false}}) {
    Deck deck(kFour, c.attempts, c.opened);
    EXPECT_EQ(PredictionDeck::Read(deck.ink).CanDraw(), c.canDraw) << c.attempts << " " << c.opened;
  }
}

TEST(PredictionRules, ReadsTheDrawnInTheirOrderAndOnlyTheDeclaredUpToAGap) {
  // 4 stands after a gap, so it is not offered.
  Deck deck(
      {"Prediction_Description0", "Prediction_Description1", "Prediction_Description2", "Prediction_Description4"}, 1,
      "Prediction_Description2===Prediction_Description0===");
  // Of 0, 1 and 2, the drawn 2 and 0 keep the order of the list, which leaves 1. A gap is an
  // ordinary end of the scan, so nothing is logged.
  const PredictionDeck cards = PredictionDeck::Read(deck.ink);
  EXPECT_EQ(cards.opened, (std::vector<std::string>{"Prediction_Description2", "Prediction_Description0"}));
  EXPECT_EQ(cards.remaining, std::vector<std::string>{"Prediction_Description1"});
  EXPECT_TRUE(deck.log.empty()) << deck.log;
}

TEST(PredictionRules, ABrokenScriptLeavesNothingToDrawAndSaysWhy) {
  {
    // Description9 is not declared and "Lucky" is no prediction, so both are logged and left out.
    // The repeated Description1 counts once, leaving 0, 2 and 3 to draw.
    Deck deck(kFour, 2, "Prediction_Description1===Prediction_Description9===Lucky===Prediction_Description1===");
    const PredictionDeck cards = PredictionDeck::Read(deck.ink);
    EXPECT_EQ(cards.opened, std::vector<std::string>{"Prediction_Description1"});
    EXPECT_EQ(cards.remaining.size(), 3u);
    EXPECT_NE(deck.log.find("Prediction_Description9"), std::string::npos);
    EXPECT_NE(deck.log.find("Lucky"), std::string::npos);
  }
  {
    Deck deck(kFour, 2, "");
    // An attempt count that is not a number turns the draw off and is logged, rather than
    // throwing.
    deck.ink.Set("Prediction", "two");
    EXPECT_FALSE(PredictionDeck::Read(deck.ink).CanDraw());
    EXPECT_NE(deck.log.find("two"), std::string::npos);
  }
  {
    // Without the drawn list, no draw could last.
    const auto story = StubStory({"Prediction", "Prediction_Description0"});
    PanelInk ink(*story);
    ink.Set("Prediction", 2);
    EXPECT_FALSE(PredictionDeck::Read(ink).CanDraw());
  }
}

TEST(PredictionRules, NumbersOfNames) {
  // The number must follow the full prefix and consist of digits, so a missing number and "-1" are
  // both refused.
  EXPECT_EQ(PredictionNumber("Prediction_Description4"), 4);
  EXPECT_EQ(PredictionNumber("Prediction_Description12"), 12);
  EXPECT_EQ(PredictionNumber("Prediction_Description"), std::nullopt);
  EXPECT_EQ(PredictionNumber("Prediction_Description-1"), std::nullopt);
  EXPECT_EQ(PredictionNumber("Prediction4"), std::nullopt);
}

}  // namespace
}  // namespace game
