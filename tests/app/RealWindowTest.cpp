#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "Player.h"
#include "Process.h"
#include "Sight.h"
#include "engine/base/Strings.h"
#include "engine/platform/Files.h"
#include "game/core/PreferenceKeys.h"
#include "game/story/controller/StoryKeys.h"
#include "localserver/Database.h"
#include "tests/app/CloseWindow.h"

namespace playtest {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;
using Clock = std::chrono::steady_clock;

constexpr Vec2 kScreen{1080, 2400};
constexpr auto kPatience = 10min;
/// A click that comes before its control is ready is lost, so it is repeated this often.
constexpr auto kClickInterval = 3s;

std::string OutputOf(const std::vector<std::string>& command) {
  Process process(command);
  const std::string output = engine::Join(process.ReadToEnd(), "\n");
  if (!process.Succeeded()) throw std::runtime_error(engine::Join(command, " ") + " failed: " + output);
  return output;
}

/// Where the controls on the way into story 24, the first on the shelf, lie, found without a window.
std::map<std::string, Vec2> Rehearse() {
  Player player({});
  player.Play("include tests/play/common/no-daily-reward.play");
  std::map<std::string, Vec2> points;
  for (const std::string control : {"PlayAsGuest", "AllRow/Story24", "Start"}) {
    player.Play("until " + control + "\nwait 3");
    points[control] = Wanted(Word{.forms = {control}}).TapPoint().value();
    player.Tap(points[control]);
  }
  return points;
}

/// The real program, on a display of its own.
class RealWindow : public testing::Test {
 protected:
  void Open() {
    _display.emplace(std::vector<std::string>{"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1000x1000x24 2>/dev/null"});
    setenv("DISPLAY", (":" + _display->ReadLine().value()).c_str(), 1);
    _game.emplace(GameCommand());
    Require("the first frame", Await([&] { return HasLogged("The first frame is up"); }, kPatience));
    _window = OutputOf({"xdotool", "search", "--sync", "--name", "^Fablewick$"});
  }

  /// The game on this test's display and data folder.
  std::vector<std::string> GameCommand() const {
    return {"env",
            "SDL_VIDEODRIVER=x11",
            "SDL_AUDIODRIVER=dummy",
            BuiltProgram("fablewick"),
            "--data",
            _data.Path(),
            "--lang",
            "en"};
  }
  const std::filesystem::path& DataFolder() const { return _data.Path(); }

  void Resize(glm::ivec2 size) {
    OutputOf({"xdotool", "windowmove", _window, "0", "0"});
    OutputOf({"xdotool", "windowsize", "--sync", _window, std::to_string(size.x), std::to_string(size.y)});
    _size = size;
  }

  void ClickUntil(const std::string& goal, Vec2 point, const std::function<bool()>& isReached) {
    const float scale = std::min(_size.x / kScreen.x, _size.y / kScreen.y);
    const glm::ivec2 pixel = _size / 2.f + (point - kScreen / 2.f) * Vec2(scale, -scale);
    const Clock::time_point deadline = Clock::now() + kPatience;
    do {
      Require(goal, Clock::now() < deadline);
      OutputOf({"xdotool", "mousemove", "--window", _window, std::to_string(pixel.x), std::to_string(pixel.y), "click",
                "1"});
    } while (!Await(isReached, kClickInterval));
  }

  void Close() {
    CloseWindow(std::stoul(_window));
    _log += engine::Join(_game->ReadToEnd(), "\n");
    Require("a clean end", _game->Succeeded() && !HasLogged("[error]"));
  }

  void AwaitLog(const std::string& text) {
    Require(text, Await([&] { return HasLogged(text); }, kPatience));
  }
  bool HasLogged(std::string_view text) const { return engine::Contains(_log, text); }
  bool HasPreference(const char* key) const {
    return engine::Contains(engine::ReadFile(_data.Path() / "preferences.json").value_or(""), key);
  }
  localserver::Database OpenDatabase() const { return localserver::Database(_data.Path() / "server/server.db"); }

 private:
  bool Await(const std::function<bool()>& condition, Clock::duration patience) {
    for (const Clock::time_point deadline = Clock::now() + patience; !condition();) {
      if (Clock::now() > deadline) return false;
      while (const auto line = _game->ReadLine(50ms)) _log += *line + "\n";
      Require("a running game", !_game->HasOutputEnded());
    }
    return true;
  }

  void Require(const std::string& goal, bool isReached) const {
    if (!isReached) throw std::runtime_error("waited in vain for " + goal + "; the log:\n" + _log);
  }

  ScratchFolder _data;
  std::optional<Process> _display;
  std::optional<Process> _game;
  std::string _window;
  Vec2 _size{};
  std::string _log;
};

TEST_F(RealWindow, ClicksLeadIntoAStoryAndClosingSavesIt) {
  const std::map<std::string, Vec2> points = Rehearse();
  Open();
  // The game starts its server once the first frame is up, and the server makes its database.
  AwaitLog("The local server is up");
  OpenDatabase().Execute("UPDATE settings SET value = 0 WHERE name = 'daily_reward_table'");
  Resize({360, 800});
  ClickUntil("the guest's entry", points.at("PlayAsGuest"), [&] { return HasPreference(game::pref::kSignInMark); });
  ClickUntil("the story page", points.at("AllRow/Story24"), [&] { return HasLogged("getSlot"); });

  Resize({700, 500});  // With bars at the sides, which a click must allow for.
  ClickUntil("the launch", points.at("Start"), [&] { return HasPreference(game::pref::kStoryNumber); });
  ClickUntil("a line read", kScreen / 2.f, [&] { return HasPreference(game::pref::kStateTaken); });
  Close();

  const auto moved = OpenDatabase().Query(R"(
      SELECT slot_id FROM slots JOIN checkpoints USING (player_id, story_id, slot_id)
      WHERE story_id = 24 AND slots.progress ->> 'ChapterProgress' != checkpoints.progress ->> 'ChapterProgress')");
  EXPECT_FALSE(moved.empty()) << "the slot is still at the start of the chapter";
}

/// One game to a data folder: a second start says so and ends, and harms nothing of the first.
TEST_F(RealWindow, ASecondGameOnTheSameDataFolderEndsAndTheFirstPlaysOn) {
  const auto place = [&](const std::string& name) {
    const std::filesystem::path file = DataFolder() / name;
    engine::WriteFileAtomically(file, "half");  // Owner-only, as the new file of a write is.
    return file;
  };
  const std::map<std::string, Vec2> points = Rehearse();
  // Left by writes that a kill cut short: the next start clears them, and nothing of the player's.
  const std::vector<std::filesystem::path> leftovers = {place("preferences.json.unfinished-write-aZ09xQ"),
                                                        place("programs/3f2a.bin.unfinished-write-Q1w2E3")};
  const std::vector<std::filesystem::path> players = {place("server/server.db.backup"), place("my-notes/diary.backup")};
  Open();
  AwaitLog("The local server is up");
  for (const auto& file : leftovers) EXPECT_FALSE(std::filesystem::exists(file)) << file;
  for (const auto& file : players) EXPECT_TRUE(std::filesystem::exists(file)) << file;

  // To the second game this may be a write of the first that is under way.
  const std::filesystem::path writing = place("preferences.json.unfinished-write-Zz9Yy8");
  Process second(GameCommand());
  std::string output;
  // Up to its end, or to a window of its own, after which it would play on.
  while (const auto line = second.ReadLine()) {
    output += *line + "\n";
    if (engine::Contains(*line, "The first frame is up")) second.Kill();
  }
  EXPECT_THAT(output, testing::EndsWith("fablewick: another game is running with the data folder " +
                                        DataFolder().string() + "; name another with --data\n"));
  EXPECT_FALSE(second.Succeeded());
  EXPECT_TRUE(std::filesystem::exists(writing));

  Resize({360, 800});
  ClickUntil("the guest's entry", points.at("PlayAsGuest"), [&] { return HasPreference(game::pref::kSignInMark); });
  Close();
}

}  // namespace
}  // namespace playtest
