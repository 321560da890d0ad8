/*
 * Runs a stand-alone server and a reading client as separate processes, kills them at random
 * moments and checks that the next start resumes far enough on. The client prints a bookmark, its
 * line and game time, at every look, and the sweep follows it by reading that output. After a
 * kill, the bookmarks give the lowest line that must be kept. The following start is held to it,
 * so a round judges the kills before it, and one more start at the end judges the last.
 */
#include <cstdlib>
#include <thread>

#include "Process.h"
#include "Sweeps.h"
#include "Traveller.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "game/progress/SaveLoadService.h"
#include "game/story/controller/MyInk.h"

namespace playtest {
namespace {

/// An automatic save takes a few frames on top of its interval.
constexpr double kMostReadingLost = game::SaveLoadService::STATE_SAVE_INTERVAL_SEC + 0.25;
constexpr int kMostLinesBeforeKill = 12;
constexpr int kLongestDelayMs = 200;

enum class Victim { Client, ClientAtStart, Server, Both };
constexpr std::pair<Victim, const char*> kVictims[] = {{Victim::Client, "the client"},
                                                       {Victim::Server, "the server"},
                                                       {Victim::Both, "both"},
                                                       {Victim::ClientAtStart, "the client while it starts"}};

/// The line that the reader was on at some moment of game time.
struct Bookmark {
  int line = 0;
  double time = 0;
};

/// Reads a story without end, and prints a bookmark at every look.
void ReadForEver(const std::string& serverUrl, const std::filesystem::path& dataFolder) {
  Player player({});
  player.AllowError("");
  player.settings.serverUrl = serverUrl;
  player.device = dataFolder;
  player.Play("story script 1 tests/play/ink/endless.ink");

  const auto line = [] {
    const auto myInk = game::MyInk::Find();
    return myInk && myInk->isEndStartStory ? myInk->Vars().Int("line") : 0;
  };
  player.Game();
  Traveller traveller(player);
  traveller.onLook = [&](bool) {
    fmt::print("{} {}\n", line(), engine::GameTime());
    // Output to a pipe is buffered, so without the flush a kill would take the latest bookmarks
    // with it.
    std::fflush(stdout);
  };
  while (true) traveller.Reach("the next line", [&, before = line()] { return line() != before; }, kWayIntoStory);
}

class KillSweep {
 public:
  explicit KillSweep(std::uint64_t seed) : _random(seed) {
    // A killed client cannot remove its own temporary folder.
    setenv("TMPDIR", _scratch.Path().c_str(), 1);
    StartServer();
  }

  void Round(Victim victim) {
    StartClient();
    if (victim == Victim::ClientAtStart) return KillWhileStarting();
    CheckResumedLine();
    ReadAWhile();
    if (victim == Victim::Server) SurviveServerKill();
    // The client dies even when the server was the victim, because only a new client shows what
    // was kept.
    _client->Kill();
    if (victim == Victim::Both) StartServer();
    NoteWhatMustBeKept();
  }

  void CheckLastStart() {
    StartClient();
    CheckResumedLine();
  }

 private:
  /// Kills the one that runs.
  void StartServer() {
    _server.emplace(std::vector<std::string>{BuiltProgram("fablewick-server"), "--data", _scratch.Path() / "server",
                                             "--port", _port});
    const std::string greeting = _server->ReadLine().value_or("");
    if (!greeting.starts_with("Serving ")) throw std::runtime_error("the server does not start: " + greeting);
    // The first start passes port 0 and learns the real port from the greeting: one that ends in
    // ":8123/" gives "8123". Later starts ask for that same port, so that a client still running
    // finds the new server.
    _port = engine::ReplaceAll(engine::Split(greeting, ":").back(), "/", "");
  }

  void StartClient() {
    _bookmarks.clear();
    _client.emplace([this] { ReadForEver("http://127.0.0.1:" + _port + "/", _scratch.Path() / "device"); });
  }

  bool TakeBookmark(engine::Seconds patience = Process::kPatience) {
    const std::optional<std::string> text = _client->ReadLine(patience);
    if (!text) return false;
    const std::vector<std::string> words = engine::Split(*text, " ");
    const std::optional<int> line = engine::TryParseInt(words.front());
    if (!line) throw std::runtime_error(*text);
    _bookmarks.push_back({*line, std::stod(words.back())});
    return true;
  }

  void FollowUntil(const std::function<bool(Bookmark)>& condition) {
    do {
      if (!TakeBookmark()) throw std::runtime_error("the client has crashed or hangs");
    } while (!condition(_bookmarks.back()));
  }

  void CheckResumedLine() {
    FollowUntil([](Bookmark mark) { return mark.line > 0; });
    const int line = _bookmarks.back().line;
    fmt::print("  resumed at line {}; it had reached {}\n", line, _lineReached);
    if (line < _lineToKeep) throw std::runtime_error(fmt::format("the lines up to {} are lost", _lineToKeep));
    // The resumed line becomes the new floor, even when it lies below _lineReached, since the
    // latest reading may be lost.
    _lineToKeep = line;
  }

  void ReadAWhile() {
    const int goal = _bookmarks.back().line + _random.Int(1, kMostLinesBeforeKill);
    FollowUntil([&](Bookmark mark) { return mark.line >= goal; });
    Dawdle();
  }

  void KillWhileStarting() {
    constexpr int kLooksToStart = 20;
    // When 3 looks are drawn, the third bookmark ends the wait, whether or not the story is open
    // by then. _lineToKeep stays as it was, so the next start is held to the same line.
    FollowUntil([looks = _random.Int(1, kLooksToStart)](Bookmark) mutable { return --looks == 0; });
    Dawdle();
    _client->Kill();
  }

  /// The client reads on without a server, and must catch up with the new one.
  void SurviveServerKill() {
    _server->Kill();
    ReadAWhile();
    StartServer();
    while (TakeBookmark(engine::Seconds(0))) continue;
    // Bookmarks still waiting in the pipe are drained first, so that this counts from about now.
    // Twice kMostReadingLost leaves room for a whole automatic save after the new server is up.
    const double caughtUp = _bookmarks.back().time + 2 * kMostReadingLost;
    FollowUntil([&](Bookmark mark) { return mark.time > caughtUp; });
  }

  void NoteWhatMustBeKept() {
    while (TakeBookmark()) continue;
    _lineReached = _bookmarks.back().line;
    for (const Bookmark mark : _bookmarks) {
      // A story resumes with the line that was tapped last, not with the one that the tap brought.
      if (mark.time < _bookmarks.back().time - kMostReadingLost) _lineToKeep = std::max(_lineToKeep, mark.line - 1);
    }
  }

  /// So that a kill also meets the middle of a frame, a request or a write.
  void Dawdle() { std::this_thread::sleep_for(std::chrono::milliseconds(_random.Int(0, kLongestDelayMs))); }

  // Declared first and so destroyed last, after the processes that work in it.
  ScratchFolder _scratch;
  engine::Random _random;
  std::string _port = "0";
  std::optional<Process> _server;
  std::optional<Process> _client;
  std::vector<Bookmark> _bookmarks;
  int _lineReached = 0;
  int _lineToKeep = 0;
};

}  // namespace

void SweepKills(int rounds, std::uint64_t seed) {
  KillSweep sweep(seed);
  for (int round = 0; round < rounds; ++round) {
    const auto [victim, name] = kVictims[round % std::size(kVictims)];
    fmt::print("round {} kills {}\n", round + 1, name);
    sweep.Round(victim);
  }
  sweep.CheckLastStart();
  fmt::print("{} rounds passed\n", rounds);
}

}  // namespace playtest
