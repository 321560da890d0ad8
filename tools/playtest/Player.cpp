#include "Player.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "app/desktop/DesktopSignIn.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "game/core/assets/ContentPaths.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;
using engine::Get;

/// 2026-03-10 12:00:00 UTC: every playtest begins then.
constexpr std::int64_t kFirstMoment = 1773144000;
constexpr int kFinger = 0;
// In seconds of game time, as WaitUntil counts frames and not real time.
constexpr double kFixturePatience = 20;
/// What fills a small disk; the game leaves files of other names alone.
constexpr std::string_view kFiller = "filler";
constexpr std::size_t kSmallDiskBytes = 1 << 20;
/// Room for all that the game downloads; a disk of memory takes only what is written.
constexpr std::size_t kRoomyDiskBytes = std::size_t{1} << 30;

std::map<std::string, StepAction>& Actions() {
  // Made at the first call, so step tables that are global objects can register before main, in
  // whatever order their files are initialised.
  static std::map<std::string, StepAction> actions;
  return actions;
}

/// A failure that already says at which step it happened.
struct StepFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Hard links, so that the server finds real files inside its folder; copies where the file system has none.
void LinkTree(const fs::path& from, const fs::path& to) {
  if (!fs::is_directory(from)) throw std::runtime_error("there is no content at " + from.string() + "; build it first");
  std::error_code failure;
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::create_hard_links, failure);
  // Starts over with plain copies and keeps what the first attempt has already linked.
  if (failure) fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::skip_existing);
}

int FramesIn(double seconds) { return engine::RoundToInt(seconds / engine::FrameClock::kFrameTime); }

}  // namespace

// Of two steps with the same name, the one registered first stays.
StepTable::StepTable(std::initializer_list<std::pair<const std::string, StepAction>> steps) { Actions().insert(steps); }

ScratchFolder::ScratchFolder() {
  std::string pattern = fs::temp_directory_path() / "fablewick-playtest-XXXXXX";
  // mkdtemp writes the unique name over the X's, hence a string of our own to change.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  _path = pattern;
}

ScratchFolder::~ScratchFolder() {
  // A destructor must not throw, so a folder that cannot be removed is left behind.
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

Player::Player(Options options)
    : _options(std::move(options)),
      _listener([this](engine::LogLevel level, const std::string& message) { Hear(level, message); }),
      _now(kFirstMoment),
      _window({.title = "playtest", .screenSize = _options.screenSize, .offscreen = true}) {
  const fs::path content = engine::AppInfo::DefaultContentFolder();
  // Has to come first: the copy makes only the last folder of its target, and the fixtures go
  // inside this one.
  LinkTree(content / "host", HostFolder());
  // Served by this player's server alone, at the same path as in the built content.
  LinkTree(content / "fixtures", HostFolder() / "fixtures");
  // The server's clock, like the log listener, calls back through `this`, so a Player must stay
  // where it was made.
  _server = std::make_unique<localserver::Server>(localserver::Options{.dataFolder = ServerFolder(),
                                                                       .contentFolder = HostFolder(),
                                                                       .seedFolder = content / "server",
                                                                       .clock = [this] { return ServerTime(); },
                                                                       .randomSeed = _options.seed,
                                                                       // As the game's own server.
                                                                       .minFreeDiskBytes = 0,
                                                                       .newPlayersAtOnce = 0});
}

Player::~Player() {
  _server->ClearFaults();
  Kill();
  // Detached even if something still has a file open there. A folder cannot be deleted while a
  // disk is mounted on it.
  for (const fs::path& disk : _smallDisks) umount2(disk.c_str(), MNT_DETACH);
}

namespace {

/// Writes whole blocks, then single bytes, to the end of `file` until the disk under `folder` has `freeBytes` left.
void FillUpTo(const fs::path& folder, const fs::path& file, std::size_t freeBytes) {
  const int filler = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (filler < 0) throw std::runtime_error(fmt::format("cannot fill the small disk: {}", std::strerror(errno)));
  const std::string block(4096, 'x');
  for (const std::size_t piece : {block.size(), std::size_t{1}}) {
    while (true) {
      const std::uintmax_t room = fs::space(folder).available;
      // With 8192 bytes free and 5000 to leave, a block of 4096 is no longer written, since 8192 <
      // 4096 + 5000; the single bytes then take over. A write that fails ends the round as well.
      if (room <= freeBytes || room < piece + freeBytes || write(filler, block.data(), piece) <= 0) break;
    }
  }
  close(filler);
}

void Remount(const fs::path& disk, std::uintmax_t bytes) {
  const std::string options = fmt::format("size={},mode=0700", bytes);
  // A remount keeps the files on the disk, but the system refuses a size below what they take.
  if (mount("tmpfs", disk.c_str(), "tmpfs", MS_REMOUNT | MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot resize the small disk: {}", std::strerror(errno)));
  }
}

}  // namespace

void Player::FillDisk(std::size_t freeBytes) {
  const fs::path folder = DataFolder();
  if (std::ranges::find(_smallDisks, folder) != _smallDisks.end()) {
    // The game's disk fills while it runs: shrink it to what it holds and a little more, then fill that.
    const fs::space_info space = fs::space(folder);
    // Capacity less available is what the disk holds now, an earlier filler included. With 3 MiB
    // held and 0 to leave free, the disk becomes 4 MiB and the filler takes the last one.
    Remount(folder, space.capacity - space.available + freeBytes + kSmallDiskBytes);
    return FillUpTo(folder, folder / kFiller, freeBytes);
  }
  // A mount hides what the folder held before, which would take the files away from under a
  // running game.
  if (_run)
    throw std::runtime_error("a disk that the game already plays on is not made small: fill it before the start");
  fs::create_directories(folder);
  const std::string options = fmt::format("size={},mode=0700", kSmallDiskBytes);
  if (mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    const std::string why = fmt::format("cannot mount a small disk: {}", std::strerror(errno));
    // Mounting needs a privilege that many machines do not give. That is told apart from a failure
    // of the game.
    if (errno == EPERM) throw Unavailable(why);
    throw std::runtime_error(why);
  }
  // Noted before it is filled, so that the destructor unmounts it even if the filling throws.
  _smallDisks.push_back(folder);
  FillUpTo(folder, folder / kFiller, freeBytes);
}

void Player::FreeDisk() {
  // The disks stay mounted and listed, so a later FillDisk shrinks them again.
  for (const fs::path& disk : _smallDisks) {
    fs::remove(disk / kFiller);
    Remount(disk, kRoomyDiskBytes);
  }
}

void Player::Play(const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    if (_options.isVerbose) fmt::print(stderr, "{}:{}: {}\n", step.file.filename().string(), step.line, step.source);
    try {
      const auto action = Actions().find(step.name);
      if (action == Actions().end()) throw std::runtime_error("there is no such step");
      action->second(*this, step);
      // Looked at after each step too, since a step may log an error without running a frame.
      ThrowOnLoggedError();
    } catch (const Unavailable& missing) {
      throw Unavailable(fmt::format("{}:{}: {}", step.file.string(), step.line, missing.what()));
    } catch (const StepFailure& failure) {
      // An action may itself play steps. The innermost one has written its place and source, and
      // each outer one adds a "from" line, which reads like a call stack. This must stand before
      // the general catch, which would wrap the message again.
      throw StepFailure(fmt::format("{}\n  from {}:{}", failure.what(), step.file.string(), step.line));
    } catch (const std::exception& error) {
      throw StepFailure(fmt::format("{}:{}: {}\n  {}", step.file.string(), step.line, step.source, error.what()));
    }
  }
}

void Player::PlayWhile(const std::vector<Step>& steps, const std::function<bool()>& holds, int rounds) {
  for (int round = 0; round < rounds; ++round) {
    for (const Step& step : steps) {
      // Asked before each step and not only each round, so a round can end halfway. Running out of
      // rounds is no failure.
      if (!holds()) return;
      Play(std::vector<Step>{step});
    }
  }
}

engine::World& Player::Platform() {
  if (_run) return _run->World();
  app::LaunchOptions launch{.dataFolder = DataFolder(), .screenSize = _options.screenSize, .settings = settings};
  launch.UseLocalServer(_server->BaseUrl());
  fs::create_directories(launch.dataFolder);
  _run = std::make_unique<app::GameRun>(std::move(launch), app::DesktopAccess::Simulated);
  _run->Show(_window);
  Get<engine::AppInfo>().systemLanguage = _options.language;
  // Each run gets a sequence of its own that is the same in every playtest: with seed 7 the first
  // run has 7, the second 8.
  Get<engine::Random>() = engine::Random(_options.seed + _runCount++);
  Get<engine::HttpClient>().countStalled = [this] { return _server->StalledRequests(); };
  // What Kill saved from the run before.
  Get<app::StandInOutcomes>() = _standInOutcomes;
  app::VouchWithLocalServer(*_server);
  // Adds no time but sets the new run's clock to the player's. It works only once _run is set.
  PassTime(0);
  return _run->World();
}

void Player::LoadFixtures() {
  std::string host = _server->BaseUrl();
  // The fixture address adds its own slash, and a second one would give another path.
  if (host.ends_with('/')) host.pop_back();
  const engine::LoadHandle catalogues = engine::Library().UpdateCatalogues(
      {fmt::format("{}/{}", host, game::kFixtureCatalogue), host + game::MenuCataloguePath()});
  // Waiting runs frames, so this starts the game if it has not been started.
  WaitUntil([&] { return catalogues.IsDone(); }, kFixturePatience);
  if (!catalogues.Succeeded()) throw std::runtime_error("the fixtures have not loaded: " + catalogues.Error());
}

engine::World& Player::Game() {
  engine::World& world = Platform();
  // The flag is set before Start is called, so a call of Game from within it does not start the
  // game twice.
  if (!std::exchange(_hasStarted, true)) _run->Start();
  return world;
}

void Player::Quit() {
  // A run that was made but not started is dropped without being told to quit.
  if (_hasStarted) _run->World().Quit();
  Kill();
}

void Player::Kill() {
  // Has to be read before the reset, while the run still exists.
  if (_run) _standInOutcomes = Get<app::StandInOutcomes>();
  _run.reset();
  _hasStarted = false;
}

void Player::Frame() {
  engine::World& world = Game();
  // Done before the clock starts, so onFrame is told the time of Step alone.
  world.Settle();
  const auto start = std::chrono::steady_clock::now();
  world.Step();
  if (onFrame) onFrame(std::chrono::steady_clock::now() - start);
  // The game's clock moves with its frames; taking it over lets the next run, and PassTime, go on
  // from there.
  _now = std::chrono::system_clock::to_time_t(Get<engine::WallClock>().Now());
  ThrowOnLoggedError();
}

void Player::Wait(double seconds) {
  for (int frames = FramesIn(seconds); frames > 0; --frames) Frame();
}

bool Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
  Game();
  // The condition is asked before each frame and once after the last: two frames mean up to three
  // checks, and zero seconds one check without a frame.
  for (int frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

// Without a way to go there are no moves: the finger goes down, a frame runs, and it comes up.
void Player::Tap(engine::Vec2 point) { Drag(point, point, 0); }

void Player::Drag(engine::Vec2 from, engine::Vec2 to, double seconds, double holdSeconds) {
  Game();
  Get<engine::Input>().PushPointerDown(kFinger, from);
  // Lets the game see the press before anything else happens to the finger.
  Frame();
  const int frames = FramesIn(seconds);
  for (int frame = 1; frame <= frames; ++frame) {
    // Counting from 1 makes the last move land on `to`: four frames give 0.25, 0.5, 0.75 and 1.
    // The cast avoids a division of integers, which would give 0 until the end.
    Get<engine::Input>().PushPointerMove(kFinger, engine::Lerp(from, to, static_cast<float>(frame) / frames));
    Frame();
  }
  Wait(holdSeconds);
  Get<engine::Input>().PushPointerUp(kFinger, to);
  Frame();
}

void Player::SaveShot(const fs::path& file) {
  Game();
  // A bare file name has no parent folder to create; made absolute, it has one.
  fs::create_directories(fs::absolute(file).parent_path());
  Get<engine::Renderer>().Capture().SavePng(file, engine::FileUse::Cache);
}

void Player::PassTime(std::int64_t seconds) {
  _now += seconds;
  // Without a run the time is only kept, and Platform sets it at the next start.
  if (_run) Get<engine::WallClock>().Set(std::chrono::system_clock::from_time_t(_now));
}

std::vector<std::string> Player::LogLines() const {
  const std::lock_guard lock(_logMutex);
  return _logLines;
}

void Player::Hear(engine::LogLevel level, const std::string& message) {
  // Messages may come from other threads. An error is only noted here and thrown later, on the
  // thread that plays the steps.
  const std::lock_guard lock(_logMutex);
  _logLines.push_back(message);
  if (level == engine::LogLevel::Error) _newErrors.push_back(message);
}

void Player::ThrowOnLoggedError() {
  const std::lock_guard lock(_logMutex);
  // Empties the list even if it throws, so an error does not also fail a later step. Errors noted
  // after the one thrown go with it.
  for (const std::string& error : std::exchange(_newErrors, {})) {
    const auto allows = [&](const std::string& part) { return engine::Contains(error, part); };
    if (std::ranges::none_of(_allowedErrors, allows)) throw std::runtime_error("an error was logged: " + error);
  }
}

}  // namespace playtest
