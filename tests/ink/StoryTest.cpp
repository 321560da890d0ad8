/*
 * Drives Story the way a host program does and checks lines, choices, variables, functions, saves
 * and error messages. The stories are compiled from Ink by the toolchain or, for malformed input,
 * written inline as JSON. A save serves as a picture of the whole state: several tests compare the
 * saves before and after a call to show that a failure changed nothing. Tests on the StoryTest
 * fixture each start with a fresh copy of the same story, while the others compile their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "ink/Story.h"
#include "tests/ink/Toolchain.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Matches a callable that throws ink's Error with this text somewhere in its message; an exception
// of an unrelated type does not match.
auto FailsWith(const std::string& text) { return ThrowsMessage<Error>(HasSubstr(text)); }

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // Only the first occurrence changes. If there is none, find returns npos and replace throws, so
  // a case whose pattern no longer fits the save fails instead of testing an unchanged text.
  return text.replace(text.find(from), from.size(), to);
}

std::string StoryOf(const std::string& root) { return R"({"inkVersion":21,"root":)" + root + "}"; }

class StoryTest : public testing::Test {
 protected:
  // The bytes in front are the UTF-8 byte order mark, so each test on this fixture also checks
  // that a story file may begin with one.
  Story _story{"\xEF\xBB\xBF" + Compile("host")};
};

TEST_F(StoryTest, GlobalsShowOnlyTheAssignmentsBeforeTheLine) {
  EXPECT_THAT(_story.VariableNames(), ElementsAre("speaker", "chapter", "luck", "title"));
  EXPECT_EQ(_story.Continue(), "The gate is open.\n");
  EXPECT_EQ(_story.GetVariable("speaker"), "Mira");
  // By the end of the lines chapter is 2, as the edited save in
  // AFailedLoadSaysWhyAndChangesNothing shows. Reading 1 here means that nothing beyond the
  // returned line has leaked out.
  EXPECT_EQ(_story.GetVariable("chapter"), 1);
  EXPECT_TRUE(_story.CurrentChoices().empty());

  EXPECT_EQ(_story.Continue(), "Not third, Ansel.\n");
  EXPECT_EQ(_story.CurrentChoices().size(), 2);
  EXPECT_THAT([&] { _story.Continue(); }, FailsWith("waits for a choice"));
  // Two choices have the indices 0 and 1, so 2 is the first one out of range.
  EXPECT_THAT([&] { _story.Choose(2); }, FailsWith("no choice 2"));
}

TEST_F(StoryTest, HostWritesStickAndAlwaysLeaveALoadableState) {
  _story.SetVariable("luck", "7");
  _story.SetVariable("chapter", 2.0);
  // The quote, the newline and the control character must be escaped in JSON. The byte FF is not
  // valid UTF-8 and comes back below as U+FFFD.
  _story.SetVariable("title", "\"a\"\n\x01\xFF");
  // JSON has no form for NaN, so the write is refused at once rather than spoiling a later save.
  EXPECT_THAT([&] { _story.SetVariable("luck", NAN); }, FailsWith("luck"));
  EXPECT_THAT([&] { _story.SetVariable("nobody", 1); }, FailsWith("nobody"));
  EXPECT_EQ(_story.GetVariable("nobody"), std::nullopt);
  // The story runs on after the writes, which shows that its own start does not put the initial
  // values back.
  _story.Continue();

  const std::string state = _story.SaveState();
  // Without the reset, the values read after LoadState could simply be those still in memory; luck
  // going back to 0.5 shows that they are gone.
  _story.ResetState();
  EXPECT_EQ(_story.GetVariable("luck"), 0.5);
  _story.LoadState(state);
  EXPECT_EQ(_story.GetVariable("luck"), "7");
  EXPECT_EQ(_story.GetVariable("chapter"), 2.0);
  EXPECT_EQ(_story.GetVariable("title"), "\"a\"\n\x01\uFFFD");
  EXPECT_EQ(_story.CurrentText(), "The gate is open.\n");
}

TEST(ValueTest, ReadsAsText) {
  // As a double, 0.1f is 0.10000000149011612, so "0.1" needs the precision of a float. A whole
  // number loses its point, minus zero loses its sign, and a text keeps its spaces.
  const std::pair<Value, std::string> cases[] = {{-12, "-12"}, {2.0, "2"},     {0.1f, "0.1"},
                                                 {-0.0, "0"},  {true, "true"}, {" 1.0 ", " 1.0 "}};
  for (const auto& [value, text] : cases) EXPECT_EQ(value.ToText(), text);
}

TEST_F(StoryTest, AFunctionDisturbsNeitherLineNorChoices) {
  _story.Continue();
  std::string printed;
  // The call comes between two lines: its output goes to printed, and CurrentText keeps the
  // story's line.
  EXPECT_EQ(_story.EvaluateFunction("reward", {1, "Bree"}, &printed), 3);
  EXPECT_EQ(printed, "Thanks, Bree.\n");
  EXPECT_EQ(_story.CurrentText(), "The gate is open.\n");

  _story.Continue();
  const std::string state = _story.SaveState();
  _story.EvaluateFunction("reward", {1, "Bree"});
  EXPECT_THAT([&] { _story.EvaluateFunction("reward"); }, FailsWith("too few arguments"));
  EXPECT_THAT([&] { _story.EvaluateFunction("absent"); }, FailsWith("absent"));
  // The first call has left a 1.5 in the state and the second turns it into 2.5. That must be the
  // only difference, so the two failed calls leave no trace.
  EXPECT_EQ(_story.SaveState(), Replaced(state, "1.5", "2.5"));
  _story.Choose(0);
  EXPECT_EQ(_story.Continue(), "The hall.\n");
}

TEST_F(StoryTest, JumpsDropChoicesAndCountVisits) {
  while (_story.CanContinue()) _story.Continue();
  // A jump to an unknown place must fail before it drops anything, so both choices are still on
  // offer.
  EXPECT_THAT([&] { _story.JumpTo("cellar"); }, FailsWith("cellar"));
  EXPECT_EQ(_story.CurrentChoices().size(), 2);
  EXPECT_EQ(_story.VisitCount("hall"), 0);

  _story.JumpTo("hall");
  EXPECT_EQ(_story.Continue(), "The hall.\n");
  EXPECT_TRUE(_story.CurrentChoices().empty());
  EXPECT_EQ(_story.VisitCount("hall"), 1);
  EXPECT_EQ(_story.VisitCount("gate"), 1);
  // An unknown path counts as unvisited and is not an error, unlike in JumpTo.
  EXPECT_EQ(_story.VisitCount("gate.nowhere"), 0);
}

TEST_F(StoryTest, RandomnessFollowsTheSavedSeed) {
  const auto draw = [&] {
    std::string lines;
    for (int i = 0; i < 40; ++i) lines += _story.Continue();
    return lines;
  };
  _story.JumpTo("dice");
  _story.SetRandomSeed(1);
  // Saved after the jump and the seeding, so loading it brings back both the place and the seed.
  const std::string state = _story.SaveState();
  const std::string lines = draw();

  // A line is a letter, a separator, a die face and a newline. Forty lines make 160 characters, or
  // ten passes of 16; in the first pass the letters stand at 0, 4, 8 and 12, and each face two
  // further on. The number of lines drawn must stay a multiple of four, or the last pass would
  // read beyond the end.
  constexpr size_t kLineLength = 4;
  std::set<char> faces;
  for (size_t pass = 0; pass < lines.size(); pass += 4 * kLineLength) {
    std::set<char> letters;
    for (size_t line = pass; line < pass + 4 * kLineLength; line += kLineLength) {
      letters.insert(lines[line]);
      faces.insert(lines[line + 2]);
    }
    EXPECT_EQ(letters.size(), 4) << "A shuffle deals each entry once per pass";
  }
  EXPECT_THAT(faces, ElementsAre('1', '2', '3', '4', '5', '6'));

  _story.LoadState(state);
  EXPECT_EQ(draw(), lines);
  _story.LoadState(state);
  // The same place with another seed must give other lines, which shows that the seed and not the
  // place decides them.
  _story.SetRandomSeed(2);
  EXPECT_NE(draw(), lines);
}

TEST_F(StoryTest, AnEnglishStateLoadsIntoTheRussianFile) {
  _story.Continue();
  Story russian(Compile("host.ru"));
  russian.LoadState(_story.SaveState());
  // The text comes from the Russian file although the state was saved by the English story.
  EXPECT_EQ(russian.GetVariable("title"), "Фонарь");
  EXPECT_EQ(russian.Continue(), "Не третья, Ансель.\n");

  _story.Continue();
  // The second load replaces the progress that the Russian story has made itself. Its choice is
  // then found by index, so both files must offer their choices in the same order.
  russian.LoadState(_story.SaveState());
  russian.Choose(0);
  EXPECT_EQ(russian.Continue(), "Зал.\n");
}

TEST_F(StoryTest, LoadsAVersion8Save) {
  // In this format the threads and choices lie at the top level. The main thread has no cPath, so
  // the story can go on only through the choice, whose originalThreadIndex 1 leads to the entry
  // "1" in choiceThreads. The variable "retired" is not one the story declares, and loading must
  // tolerate it. The tag in the output stream does not show in CurrentText.
  _story.LoadState(R"({
    "callstackThreads": {"threads": [{"callstack": [{"exp": false, "type": 0, "temp": {}}], "threadIndex": 0}], "threadCounter": 1},
    "choiceThreads": {"1": {"callstack": [{"cPath": "gate", "idx": 0, "exp": false, "type": 0, "temp": {}}], "threadIndex": 1}},
    "currentChoices": [{"text": "On", "index": 0, "originalChoicePath": "gate.0", "originalThreadIndex": 1, "targetPath": "hall"}],
    "variablesState": {"chapter": 4, "retired": 1}, "evalStack": [], "outputStream": [{"#": "tag"}, "^Old.", "\n"],
    "visitCounts": {"gate": 3, "gone": 1}, "turnIndices": {}, "turnIdx": 2, "storySeed": 5, "inkSaveVersion": 8})");
  EXPECT_EQ(_story.CurrentText(), "Old.\n");
  EXPECT_EQ(_story.GetVariable("chapter"), 4);
  EXPECT_EQ(_story.VisitCount("gate"), 3);
  _story.Choose(0);
  EXPECT_EQ(_story.Continue(), "The hall.\n");
}

/// Only what changed since the last save is written anew, so a reader that saves at every step must write what one
/// that saves for the first time writes, after resets, loads and failed lines too.
Story Seeded(const std::string& compiled) {
  Story story(compiled);
  // With one fixed seed, the saves of two separate stories can be compared.
  story.SetRandomSeed(1);
  return story;
}

TEST(SaveTest, SavingOftenWritesWhatSavingOnceWrites) {
  const std::string compiled = Compile("weave");
  // Steps are coded as numbers: 0 and up choose and then continue, -1 only continues, and -2
  // starts over with the same seed. The replay below adds -3, which loads the earlier save.
  const auto takeStep = [](Story& story, int choice) {
    if (choice == -2) {
      story.ResetState();
      return story.SetRandomSeed(1);
    }
    if (choice >= 0) story.Choose(choice);
    story.Continue();
  };
  std::mt19937 random(7);
  Story often = Seeded(compiled);
  std::vector<int> steps;
  std::string earlier;
  for (int step = 0; step < 150; ++step) {
    int choice = -1;
    if (!often.CanContinue() && often.CurrentChoices().empty()) choice = -2;
    if (!often.CanContinue() && !often.CurrentChoices().empty()) choice = random() % often.CurrentChoices().size();
    takeStep(often, choice);
    steps.push_back(choice);
    const std::string saved = often.SaveState();
    if (step == 40) earlier = saved;
    if (step == 90) {
      // Back to an earlier place, which the following steps then leave again.
      often.LoadState(earlier);
      // After the load nothing before it matters, so the history to replay starts anew from the
      // loaded save.
      steps = {-3};
    }
    // The comparison runs at steps 9, 19 and so on up to 149, since each one replays the whole
    // history in a new story that has not saved before.
    if (step % 10 != 9) continue;
    Story once = Seeded(compiled);
    for (const int taken : steps) taken == -3 ? once.LoadState(earlier) : takeStep(once, taken);
    // Parsed objects compare without regard to the order of their keys, so only the content has to
    // agree.
    ASSERT_EQ(nlohmann::json::parse(saved), nlohmann::json::parse(once.SaveState())) << "step " << step;
  }
}

TEST(SaveTest, AFailedLineLeavesTheNextSaveWhole) {
  const std::string compiled = Compile("faults");
  Story story = Seeded(compiled);
  story.JumpTo("doubling");
  const std::string before = story.SaveState();
  EXPECT_THROW(story.Continue(), Error);
  EXPECT_EQ(story.SaveState(), before);
  story.JumpTo("divide");
  story.Continue();
  Story fresh = Seeded(compiled);
  // The fresh story makes this jump too, so that the failed Continue is all that sets the two
  // apart.
  fresh.JumpTo("doubling");
  fresh.JumpTo("divide");
  fresh.Continue();
  // Rules out that the failed line has frozen the save at its earlier content.
  EXPECT_NE(story.SaveState(), before);
  EXPECT_EQ(nlohmann::json::parse(story.SaveState()), nlohmann::json::parse(fresh.SaveState()));
}

TEST_F(StoryTest, AFailedLoadSaysWhyAndChangesNothing) {
  const std::string start = _story.SaveState();
  while (_story.CanContinue()) _story.Continue();
  const std::string state = _story.SaveState();
  // Apart from the first three, each case makes one edit to a good save, so the complaint can only
  // be about that edit. Byte positions count from 1: an empty text fails at byte 1, one cut after
  // 90 bytes at byte 91. The last case keeps the JSON well formed by moving the old threads under
  // another key.
  const std::pair<std::string, std::string> cases[] = {
      {"", "byte 1"},
      {state.substr(0, 90), "byte 91"},
      {"[]", "inkSaveVersion"},
      {Replaced(state, R"("inkSaveVersion":10)", R"("inkSaveVersion":7)"), "version 7"},
      {Replaced(state, R"("targetPath":"gate)", R"("targetPath":"moat)"), "moat"},
      {Replaced(state, "choiceThreads", "lost"), "choiceThreads"},
      {Replaced(state, R"("chapter":2)", R"("chapter":null)"), "chapter"},
      {Replaced(state, R"("gate":1)", R"("gate":"once")"), "gate"},
      {Replaced(start, R"("idx":0)", R"("idx":99)"), "99"},
      {Replaced(start, R"("threads":[)", R"("threads":[],"other":[)"), "threads"},
  };
  for (const auto& [text, complaint] : cases) {
    EXPECT_THAT([&] { _story.LoadState(text); }, FailsWith(complaint));
    EXPECT_EQ(_story.SaveState(), state);
  }
}

TEST(StoryFaultTest, BadStoryJsonSaysWhere) {
  // Positions in a container count from 0, so "dance" after "nop" is hall.1. The 100,000 brackets
  // must end in an error and not in a stack overflow. The last case shows that the global
  // declarations already run in the constructor, where "pop" finds nothing to take.
  const std::pair<std::string, std::string> cases[] = {
      {"{", "byte 2"},
      {R"({"inkVersion":22,"root":[null]})", "format 22"},
      {StoryOf("[]"), "closing element"},
      {StoryOf(R"([{"hall":["nop","dance",null]}])"), "at hall.1: unknown command \"dance\""},
      {StoryOf(std::string(100'000, '[')), "nested"},
      {StoryOf(R"([{"global decl":["pop",null]}])"), "global decl.0"},
  };
  for (const auto& [text, complaint] : cases) EXPECT_THAT([&] { Story{text}; }, FailsWith(complaint));
}

TEST(StoryFaultTest, RuntimeErrorsSayWhereAndChangeNothing) {
  Story story(Compile("faults"));
  const std::pair<std::string, std::string> cases[] = {
      {"mismatch", "at mismatch.*'>' to a text and a number"},
      {"loop", "at loop.*endless loop"},
      {"recursion", "at deeper.*runaway recursion"},
      {"threads", "at threads.*runaway recursion"},
      {"doubling", "at doubling.*without end"},
      {"gluing", "at gluing.*endless loop"},
      {"external", "at external.*no function 'absent'"},
      {"unfinished", "at unfinished.*ran out of content"},
  };
  for (const auto& [knot, complaint] : cases) {
    story.JumpTo(knot);
    // Taken after the jump, which changes the state itself; only the failed Continue must leave no
    // mark. One story serves all the cases, so it must also stay usable after each failure.
    const std::string state = story.SaveState();
    EXPECT_THAT([&] { story.Continue(); }, ThrowsMessage<Error>(testing::ContainsRegex(complaint)));
    EXPECT_EQ(story.SaveState(), state);
  }

  story.JumpTo("divide");
  EXPECT_EQ(story.Continue(), "Before.\n") << "The line before a fault is still shown";
  EXPECT_THAT([&] { story.Continue(); }, FailsWith("division by zero"));
}

TEST(CompileInkTest, ErrorsNameFileAndLine) {
  // The error is reported in host-functions.ink although broken.ink is compiled, so the message
  // must name the file that holds the mistake.
  EXPECT_THAT([] { Compile("broken"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("stories/host-functions.ink:2: ")));
}

TEST(InkPlayTest, PlaysInTheTerminal) {
  // The player is looked up beside the running test binary, so the build directory may be
  // anywhere.
  const std::string player =
      "'" + (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ink-play").string() + "' ";
  const TemporaryFile story(Compile("host"));
  const std::string opening = "The gate is open.\nNot third, Ansel.\n\n1: Enter\n2: Leave\n?> ";
  // An answer of 9 is out of range and only brings the prompt again. Input that ends at the prompt
  // is a normal exit. In the last command the order of redirections matters: errors go to the pipe
  // first, then standard output is dropped, so only the message is captured.
  const std::tuple<std::string, std::string, int> cases[] = {
      {"echo 1 | " + player + story.Argument(), opening + "The hall.\n", 0},
      {"echo 9 1 | " + player + story.Argument() + " --reload 2>/dev/null", opening + "?> The hall.\n", 0},
      {player + story.Argument() + " </dev/null", opening, 0},
      {player + "/dev/null 2>&1 >/dev/null", "Bad Ink story: malformed JSON at byte 1\n", 1},
  };
  for (const auto& [command, output, status] : cases) {
    const CommandResult result = RunCommand(command);
    EXPECT_EQ(result.output, output);
    EXPECT_EQ(result.status, status);
  }
}

}  // namespace
}  // namespace ink::test
