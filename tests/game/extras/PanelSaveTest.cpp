#include "game/extras/PanelSave.h"

#include <gtest/gtest.h>

#include "../story/StubStory.h"
#include "game/extras/PanelInk.h"

namespace game {
namespace {

TEST(PanelSave, OnlyThePanelsOwnVariablesReachTheSavedState) {
  const auto story = StubStory({"Prediction", "Opened_Prediction", "Clown"});
  PanelInk ink(*story);
  ink.Set("Prediction", 2);
  ink.Set("Opened_Prediction", "");
  const std::string saved = story->SaveState();

  // Since that save, the line on screen has raised a stat, and the reader has drawn a card.
  ink.Set("Clown", 3);
  ink.Set("Prediction", 1);
  ink.Set("Opened_Prediction", "Prediction_Description4===");
  const std::string kept = WithVariables(saved, story->SaveState(), {"Prediction", "Opened_Prediction"});

  const auto restored = StubStory({"Prediction", "Opened_Prediction", "Clown"});
  restored->LoadState(kept);
  PanelInk again(*restored);
  EXPECT_EQ(again.Int("Prediction"), 1);
  EXPECT_EQ(again.Text("Opened_Prediction"), "Prediction_Description4===");
  EXPECT_EQ(again.Int("Clown"), 0);

  // A variable back at its first value is left out of a state, and so of the saved one.
  ink.Set("Prediction", 0);
  restored->LoadState(WithVariables(kept, story->SaveState(), {"Prediction"}));
  EXPECT_EQ(again.Int("Prediction"), 0);
}

}  // namespace
}  // namespace game
