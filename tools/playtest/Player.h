#pragma once

#include <atomic>
#include <map>
#include <mutex>

#include "Script.h"
#include "app/GameRun.h"
#include "app/desktop/StandInOutcomes.h"
#include "engine/base/Log.h"
#include "engine/platform/WallClock.h"
#include "engine/platform/Window.h"
#include "localserver/Server.h"

namespace playtest {

struct Options {
  /// Where screenshots go; without it none are drawn but that of a failure.
  std::filesystem::path shotFolder;
  std::string language = "en";
  std::uint64_t seed = 1;
  glm::ivec2 screenSize{1080, 2400};
  /// Prints each step as it begins.
  bool isVerbose = false;
};

/// What a script needs and this machine cannot give, such as a disk of its own for a user who may not mount one: the
/// script is skipped rather than failed.
class Unavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The exit status that tells the test runner that a script was skipped.
constexpr int kSkipped = 77;

/// A folder that is removed with all in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder();
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

/// Plays the whole game without a display, on fresh data and a server of its own, with a stepped clock.
class Player {
 public:
  explicit Player(Options options);
  ~Player();

  /// Throws, naming file and line, at the first step that fails or is followed by an error that was not allowed.
  void Play(const std::vector<Step>& steps);
  void Play(const std::string& script) { Play(ParseScript(script, "script")); }
  /// Plays the steps over and over, at most `rounds` times, while `holds`: it is asked before each step, so that the
  /// round in which it stops holding is cut short there.
  void PlayWhile(const std::vector<Step>& steps, const std::function<bool()>& holds, int rounds);

  const Options& GetOptions() const { return _options; }
  localserver::Server& Server() { return *_server; }
  /// The files that the server hands out. They are links of this player's own: a step may remove one and put
  /// another in its place, but must not write into it.
  std::filesystem::path HostFolder() const { return _scratch.Path() / "host"; }
  std::filesystem::path DataFolder() const { return _scratch.Path() / "devices" / device; }
  std::filesystem::path ServerFolder() const { return _scratch.Path() / "server"; }

  /// The running game's world. The game starts at the first call, so steps before it can prepare the ground.
  engine::World& Game();
  /// The world with its platform in place, whether or not the game has started in it.
  engine::World& Platform();
  /// The same, for a test that stages a scene of its own: the game will not start in this run.
  engine::World& PlatformWithoutGame() {
    _hasStarted = true;
    return Platform();
  }
  bool IsRunning() const { return _hasStarted; }
  /// Makes the scenes and templates that only tests open known to the world, from this player's server, together with
  /// the menu's catalogue, whose pieces they show.
  void LoadFixtures();
  /// End the run, as closing the window does or as a kill does. The next `Game` starts a new one.
  void Quit();
  void Kill();

  void Frame();
  void Wait(double seconds);
  /// False when `seconds` pass first.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);

  /// Points are screen pixels with y up.
  void Tap(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds, double holdSeconds = 0);

  void SaveShot(const std::filesystem::path& file);
  void AllowError(std::string part) { _allowedErrors.push_back(std::move(part)); }
  /// Every line logged so far.
  std::vector<std::string> LogLines() const;

  /// Puts the data folder, before the game has started on it, on a small disk of its own, filled up to `freeBytes`;
  /// once it is there, fills it again up to `freeBytes`, also while the game runs. It takes the right to mount one.
  void FillDisk(std::size_t freeBytes);
  /// Makes room on that disk again.
  void FreeDisk();

  /// Moves the calendar of server and device, or of the server alone.
  void PassTime(std::int64_t seconds);
  void ShiftServerClock(std::int64_t seconds) { _serverClockShift += seconds; }
  std::int64_t ServerTime() const { return _now + _serverClockShift; }

  /// Which device plays. Each has its own data folder; an absolute path is that folder itself.
  std::string device = "first";
  /// Hold from the next start on.
  game::Settings settings;
  /// Called after each frame with the real time that it took.
  std::function<void(engine::Seconds)> onFrame;

 private:
  void Hear(engine::LogLevel level, const std::string& message);
  void ThrowOnLoggedError();

  Options _options;
  ScratchFolder _scratch;
  mutable std::mutex _logMutex;
  std::vector<std::string> _logLines;
  std::vector<std::string> _newErrors;
  std::vector<std::string> _allowedErrors;
  engine::LogListener _listener;

  /// Unix seconds; the server's threads read them.
  std::atomic<std::int64_t> _now;
  std::atomic<std::int64_t> _serverClockShift = 0;

  engine::Window _window;
  std::unique_ptr<localserver::Server> _server;
  std::unique_ptr<app::GameRun> _run;
  app::StandInOutcomes _standInOutcomes;
  bool _hasStarted = false;
  std::vector<std::filesystem::path> _smallDisks;
  int _runCount = 0;
};

/// What a step does. It throws to fail.
using StepAction = std::function<void(Player&, const Step&)>;

/// Adds steps to the script language; each file under steps/ has one: `const StepTable kSteps{{"tap", Tap}};`.
struct StepTable {
  StepTable(std::initializer_list<std::pair<const std::string, StepAction>> steps);
};

}  // namespace playtest
