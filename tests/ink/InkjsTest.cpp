// inkjs is the judge of what a story prints: both play the same random walks and swap states at every line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>

#include "ink/Story.h"
#include "tests/ink/Toolchain.h"

namespace ink::test {
namespace {

using nlohmann::json;

constexpr int kWalks = 6;
constexpr size_t kLinesPerWalk = 120;

// A null choice means that the story goes on by itself. Choices and canContinue are read only
// after Continue, so they describe the end of that line. RecordWalk and StepFrom both come through
// here, which makes their dumps comparable.
json TakeStep(Story& story, const json& choice) {
  if (!choice.is_null()) story.Choose(choice.get<int>());
  json seen = {{"text", story.Continue()}, {"choices", json::array()}};
  for (const Choice& offered : story.CurrentChoices()) seen["choices"].push_back(offered.text);
  seen["canContinue"] = story.CanContinue();
  return seen;
}

json RecordWalk(Story& story, int seed) {
  std::mt19937 random(seed);
  story.ResetState();
  json walk = json::array();
  while (walk.size() < kLinesPerWalk && (story.CanContinue() || !story.CurrentChoices().empty())) {
    // The state is taken before the step, so that StepFrom can later repeat exactly this step from
    // it.
    json step = {{"state", story.SaveState()}, {"choice", nullptr}};
    // The loop's condition leaves choices to draw from whenever the story cannot continue, so the
    // modulo is not by zero.
    if (!story.CanContinue()) step["choice"] = random() % story.CurrentChoices().size();
    step["seen"] = TakeStep(story, step["choice"]);
    step["stateAfter"] = story.SaveState();
    walk.push_back(std::move(step));
  }
  return walk;
}

json StepFrom(Story& story, const json& state, const json& choice) {
  story.LoadState(state.get<std::string>());
  return TakeStep(story, choice);
}

/// The part of a save that the game reads from its raw text, and the counts behind `VisitCount`.
json Bookkeeping(const json& state) {
  json save = json::parse(state.get<std::string>());
  save["visitCounts"].erase("");
  // contains is false for a value that is no object, so plain numbers and texts stay and list
  // variables go.
  std::erase_if(save["variablesState"].get_ref<json::object_t&>(),
                [](const auto& variable) { return variable.second.contains("list"); });
  return {save["variablesState"], save["visitCounts"], save["turnIndices"], save["turnIdx"]};
}

void CompareStep(Story& story, json& ours, json& theirs) {
  ASSERT_EQ(ours["seen"].dump(), theirs["straight"].dump());
  ASSERT_EQ(ours["seen"].dump(), theirs["fromOurState"].dump());
  // Equal sides give the empty patch "[]". Numbers compare by value, so 2 and 2.0 count as equal.
  ASSERT_EQ(json::diff(Bookkeeping(ours["state"]), Bookkeeping(theirs["state"])).dump(), "[]");
  ASSERT_EQ(StepFrom(story, theirs["state"], ours["choice"]).dump(), theirs["fromOwnState"].dump());
  ASSERT_EQ(StepFrom(story, ours["state"], ours["choice"]).dump(), ours["seen"].dump());
  // This needs the line above: the story then stands just after the step replayed from our own
  // state.
  ASSERT_EQ(story.SaveState(), ours["stateAfter"].get<std::string>());
}

class InkjsTest : public testing::TestWithParam<std::string> {};

TEST_P(InkjsTest, PrintsTheSameAndSharesStates) {
  const std::string compiled = Compile(GetParam());
  Story story(compiled);
  json walks = json::array();
  for (int seed = 0; seed < kWalks; ++seed) walks.push_back(RecordWalk(story, seed));

  const TemporaryFile request(json{{"json", compiled}, {"walks", walks}}.dump());
  json answers = json::parse(AskInkjs("replay " + request.Argument()));
  for (int seed = 0; seed < kWalks; ++seed) {
    for (size_t line = 0; line < walks[seed].size(); ++line) {
      // A failed ASSERT only leaves CompareStep, so it takes this macro to end the test.
      ASSERT_NO_FATAL_FAILURE(CompareStep(story, walks[seed][line], answers[seed][line]))
          << "walk " << seed << ", line " << line;
    }
  }
}

// Each name is both a story for Compile and the end of a test's name, where gtest allows only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Language, InkjsTest, testing::Values("weave", "flow", "values", "lists", "spacing"),
                         [](const auto& story) { return story.param; });

}  // namespace
}  // namespace ink::test
