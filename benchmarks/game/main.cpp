// Measures the running game for benchmarks/game.mjs, one subject to a process. Run it from the repository's root.
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <thread>

#include "Player.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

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

void MeasureGrowth(Player& player) {
  constexpr int kEntries = 20;
  player.onFrame = [](engine::Seconds) { DrawNowAndThen(); };
  Play(player, "into-story");
  for (int entry = 2; entry <= kEntries; ++entry) {
    Play(player, "out-and-in");
    if (entry == 2 || entry == kEntries) fmt::print("entry{} {}\n", entry, ResidentMegabytes());
  }
}

void MeasureIdling(Player& player) {
  constexpr int kFrames = 300;
  Play(player, "still-screen");
  engine::Get<engine::Renderer>().Draw();

  const double cpuAtStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 1; frame <= kFrames; ++frame) {
    player.Frame();
    engine::Get<engine::Renderer>().Draw();
    std::this_thread::sleep_until(start + engine::Seconds(frame * engine::FrameClock::kFrameTime));
  }
  const engine::Seconds elapsed = std::chrono::steady_clock::now() - start;
  fmt::print("share {}\n", (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuAtStart) / elapsed.count());
}

}  // namespace

int main(int argc, char** argv) {
  const std::map<std::string, void (*)(Player&)> subjects = {
      {"chapter", MeasureChapter}, {"growth", MeasureGrowth}, {"idle", MeasureIdling}};
  engine::SetConsoleLevel(engine::LogLevel::Error);
  try {
    if (argc != 2 || !subjects.contains(argv[1])) throw std::invalid_argument("usage: game-bench chapter|growth|idle");
    Player player({});
    subjects.at(argv[1])(player);
  } catch (const std::exception& error) {
    fmt::print(stderr, "game-bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
