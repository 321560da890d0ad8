// Measures the running game for benchmarks/game.mjs, one subject to a process. Run it from the repository's root.
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "Player.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ScreenQueries.h"
#include "game/jigsaw/board/Puzzle.h"

namespace {

using playtest::Player;

constexpr double kMegabyte = 1024 * 1024;
/// Drawing in software is slow, and a picture needs to be drawn only once to take its memory.
constexpr int kFramesPerDrawing = 30;

void Play(Player& player, const std::string& name) {
  player.Play(playtest::ReadScript("benchmarks/game/" + name + ".play"));
}

double CpuSeconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double ResidentMegabytes() {
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return static_cast<double>(pages * getpagesize()) / kMegabyte;
}

void DrawNowAndThen() {
  if (engine::FrameNumber() % kFramesPerDrawing == 0) engine::Get<engine::Renderer>().Draw();
}

/// Draws now and then, and keeps the highest resident memory seen.
struct PeakMemory {
  void operator()(engine::Seconds) {
    DrawNowAndThen();
    megabytes = std::max(megabytes, ResidentMegabytes());
  }
  double megabytes = 0;
};

/// Story 19's phone: a call and a chat over the story.
void MeasurePhoneStory(Player& player) {
  PeakMemory peak;
  player.onFrame = std::ref(peak);
  Play(player, "phone-story");
  player.onFrame = nullptr;
  fmt::print("peak_memory {}\n", peak.megabytes);
}

void MeasureChapter(Player& player) {
  player.onFrame = [](engine::Seconds) { DrawNowAndThen(); };
  Play(player, "into-story");

  std::vector<double> frameTimes;
  engine::DrawList list;
  double peakMemory = 0;
  player.onFrame = [&](engine::Seconds stepTime) {
    const double start = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    engine::WriteFrame(list);
    frameTimes.push_back(1000 * (stepTime.count() + CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start));
    DrawNowAndThen();
    peakMemory = std::max(peakMemory, ResidentMegabytes());
  };
  Play(player, "chapter");
  player.onFrame = nullptr;

  std::ranges::sort(frameTimes);
  fmt::print("median {}\np99 {}\npeak_memory {}\n", frameTimes[frameTimes.size() / 2],
             frameTimes[frameTimes.size() * 99 / 100], peakMemory);
}

engine::Ref<game::Puzzle> FindBoard() {
  for (const auto& scene : engine::Get<engine::Scenes>().All()) {
    if (const auto board = scene->Top().GetInTree<game::Puzzle>()) return board;
  }
  return {};
}

/// The time of the frames from the tap on the largest puzzle of the catalogue to its first frame with the pieces
/// dealt, each drawn, so that the mesh job on the workers and the masks on the GPU are counted; and the longest of
/// those frames.
void MeasureBoardReady(Player& player) {
  player.onFrame = [](engine::Seconds) { DrawNowAndThen(); };
  Play(player, "into-jigsaw");
  double total = 0;
  double longest = 0;
  bool hasBegun = false;
  bool isReady = false;
  player.onFrame = [&](engine::Seconds stepTime) {
    const auto start = std::chrono::steady_clock::now();
    engine::Get<engine::Renderer>().Draw();
    if (isReady) return;
    const double frame =
        1000 * (stepTime + std::chrono::duration<double>(std::chrono::steady_clock::now() - start)).count();
    total += frame;
    longest = std::max(longest, frame);
    const auto board = FindBoard();
    hasBegun = hasBegun || (board && board->IsGenerating());
    isReady = hasBegun && board->IsActive();
  };
  player.Play("tap Puzzle_beacon_whole\nwait 2\n");
  player.onFrame = nullptr;
  if (!isReady) throw std::runtime_error("the board was not dealt");
  fmt::print("ready {}\nlongest_frame {}\n", total, longest);
}

/// The largest puzzle of the catalogue, from the list to its board dealt.
void MeasureBoardMemory(Player& player) {
  PeakMemory peak;
  player.onFrame = std::ref(peak);
  Play(player, "into-jigsaw");
  player.Play("tap Puzzle_beacon_whole\nwait 2\n");
  player.onFrame = nullptr;
  if (!FindBoard()) throw std::runtime_error("the board was not dealt");
  fmt::print("peak_memory {}\n", peak.megabytes);
}

/// Frame CPU while the last loose piece is dragged to and fro over a full board: the main thread's own CPU time from
/// the end of one frame to the end of the next one's draw list. Unlike the chapter's figure it leaves out the time
/// the thread stood preempted, which on a busy machine makes a few frames of a fraction of a millisecond look like
/// tens of milliseconds and decides a p99 of a couple of hundred frames.
void MeasureBoardDrag(Player& player) {
  player.onFrame = [](engine::Seconds) { DrawNowAndThen(); };
  Play(player, "into-jigsaw");
  player.Play("tap Puzzle_beacon_whole\nwait 2\n");
  const auto board = FindBoard();
  if (!board || board->PuzzlePieces().empty()) throw std::runtime_error("the board was not dealt");
  const engine::Ref<game::PuzzlePiece> loose = board->PuzzlePieces().front();
  for (const auto& piece : board->PuzzlePieces()) {
    if (piece != loose) piece->SnapToBoard(game::PuzzlePieceEventOrigin::SaveFile);
  }
  player.Wait(0.5);
  const engine::Rect area = engine::ScreenRect(board->GetNode());
  const engine::Vec2 from = engine::ScreenRect(loose->GetNode()).Center();

  std::vector<double> frameTimes;
  engine::DrawList list;
  double frameStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  player.onFrame = [&](engine::Seconds) {
    engine::WriteFrame(list);
    frameTimes.push_back(1000 * (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - frameStart));
    DrawNowAndThen();
    frameStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  };
  player.Drag(from, area.Center() + engine::Vec2(0, area.Size().y / 4), 2, 1);
  player.onFrame = nullptr;
  std::ranges::sort(frameTimes);
  fmt::print("median {}\np99 {}\n", frameTimes[frameTimes.size() / 2], frameTimes[frameTimes.size() * 99 / 100]);
}

/// Resident memory once the screen has settled: the median of the readings at the drawn frames of the last part of a
/// stay in the story. The renderer keeps a surface that it drew into for 2 s after its texture went, for the next of
/// the same size: on entering the story, the leaving panel's blur still holds one of 2.6 MB. A second after textures
/// stopped coming and going, the allocator gives back what the loading freed. Read at the entry itself, memory shows
/// whether those are still alive rather than what the game keeps.
double SettledMegabytes(Player& player) {
  constexpr double kSettleSeconds = 4;
  constexpr double kReadSeconds = 2;
  player.Wait(kSettleSeconds);
  std::vector<double> readings;
  player.onFrame = [&](engine::Seconds) {
    if (engine::FrameNumber() % kFramesPerDrawing != 0) return;
    engine::Get<engine::Renderer>().Draw();
    readings.push_back(ResidentMegabytes());
  };
  player.Wait(kReadSeconds);
  player.onFrame = [](engine::Seconds) { DrawNowAndThen(); };
  std::ranges::sort(readings);
  return readings[readings.size() / 2];
}

/// Kilobytes that the growth measure keeps, each page touched, at every story entry: `growth --leak 100` shows that a
/// leak of that size moves the figure past its target.
int leakKilobytes = 0;

/// The memory that each further story entry keeps once the game is warm. The story is left by its menu and entered
/// again from its page, `kEntries` times, and memory is read settled at each entry. It climbs by some 3 MB over the
/// first entries (the driver's first blur, the first loads); after that, the memory in use and the allocator's free
/// pools still step by a megabyte or two now and then, up more often than down, over the first 50 entries or so. So the
/// figure is read from `kFirstWarmEntry` on, as the median of what `kSpan` entries keep over every stretch of that many
/// (such a step falls in `kSpan` of the 56 stretches, while a leak raises them all), scaled to `kEntriesPerFigure`
/// entries, as a share of the warm level: the median of those readings.
void MeasureGrowth(Player& player) {
  constexpr int kEntries = 80;
  constexpr int kFirstWarmEntry = 20;
  constexpr int kSpan = 5;
  constexpr int kEntriesPerFigure = 20;
  std::vector<std::unique_ptr<char[]>> leaked;
  std::vector<double> readings;
  player.onFrame = [](engine::Seconds) { DrawNowAndThen(); };
  for (int entry = 1; entry <= kEntries; ++entry) {
    Play(player, entry == 1 ? "into-story" : "out-and-in");
    if (leakKilobytes > 0) {
      const size_t bytes = static_cast<size_t>(leakKilobytes) * 1024;
      leaked.push_back(std::make_unique_for_overwrite<char[]>(bytes));
      std::fill_n(leaked.back().get(), bytes, static_cast<char>(entry | 1));  // Not zeros, which may be left unwritten.
    }
    const double megabytes = SettledMegabytes(player);
    fmt::print("entry{} {}\n", entry, megabytes);
    if (entry >= kFirstWarmEntry) readings.push_back(megabytes);
  }
  std::vector<double> kept;
  for (size_t first = 0; first + kSpan < readings.size(); ++first) {
    kept.push_back(readings[first + kSpan] - readings[first]);
  }
  std::ranges::sort(kept);
  std::ranges::sort(readings);
  const double warm = readings[readings.size() / 2];
  const double perEntry = kept[kept.size() / 2] / kSpan;
  const auto blocks = std::ranges::count_if(leaked, [](const auto& block) { return block[0] != 0; });
  fmt::print("warm {}\nper_entry {}\ngrowth {}\nleaked_blocks {}\n", warm, perEntry,
             100 * perEntry * kEntriesPerFigure / warm, blocks);
}

void MeasureIdling(Player& player) {
  constexpr int kFrames = 300;
  Play(player, "still-screen");
  // Before the count, the screen is drawn until the renderer has nothing left to do for it: the first frame of a run
  // goes straight into the window and its kept copy catches up at the next refresh, and the GPU's threads may still be
  // drawing when `Draw` returns. Neither is the work of a still screen.
  auto& renderer = engine::Get<engine::Renderer>();
  renderer.Draw();
  renderer.Draw();
  renderer.WaitUntilShown();

  const double cpuAtStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  const auto start = std::chrono::steady_clock::now();
  int drawn = 0;
  for (int frame = 1; frame <= kFrames; ++frame) {
    player.Frame();
    drawn += renderer.Draw() ? 1 : 0;
    std::this_thread::sleep_until(start + engine::Seconds(frame * engine::FrameClock::kFrameTime));
  }
  const engine::Seconds elapsed = std::chrono::steady_clock::now() - start;
  fmt::print("share {}\ndrawn_frames {}\n", (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuAtStart) / elapsed.count(),
             drawn);
}

}  // namespace

int main(int argc, char** argv) {
  const std::map<std::string, void (*)(Player&)> subjects = {
      {"chapter", MeasureChapter},         {"growth", MeasureGrowth},         {"idle", MeasureIdling},
      {"jigsaw-ready", MeasureBoardReady}, {"jigsaw-drag", MeasureBoardDrag}, {"jigsaw-memory", MeasureBoardMemory},
      {"phone-story", MeasurePhoneStory}};
  engine::SetConsoleLevel(engine::LogLevel::Error);
  try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool leaks = arguments.size() == 3 && arguments[0] == "growth" && arguments[1] == "--leak";
    if (leaks) leakKilobytes = std::stoi(arguments[2]);
    if ((arguments.size() != 1 && !leaks) || !subjects.contains(arguments[0]) || leakKilobytes < 0)
      throw std::invalid_argument(
          "usage: game-bench chapter|growth [--leak KB]|idle|jigsaw-ready|jigsaw-drag|jigsaw-memory|phone-story");
    Player player({});
    subjects.at(arguments[0])(player);
  } catch (const std::exception& error) {
    fmt::print(stderr, "game-bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
