#include "app/DesktopGame.h"

#include <unistd.h>

#include <thread>

#include "app/GameRun.h"
#include "app/TerminalCommands.h"
#include "engine/base/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowEvents.h"
#include "engine/render/Renderer.h"
#include "localserver/Server.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFrameTime =
    std::chrono::duration_cast<Clock::duration>(engine::Seconds(engine::FrameClock::kFrameTime));
/// After a longer stall the game goes on from where it was, rather than jumping ahead.
constexpr auto kLongestFrame = 20 * kFrameTime;

void PrepareDataFolder(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  if (!std::filesystem::is_directory(folder, ignored) || access(folder.c_str(), W_OK | X_OK) != 0) {
    throw std::runtime_error("cannot write to the data folder " + folder.string() + "; name another with --data");
  }
}

void RunFrames(const engine::Window& window, engine::World& world) {
  Clock::time_point lastFrame = Clock::now() - kFrameTime;
  while (!world.IsQuitRequested()) {
    const Clock::time_point now = Clock::now();
    engine::PumpWindowEvents(window, world);
    world.Step(engine::Seconds(std::min(now - lastFrame, kLongestFrame)).count());
    if (!world.IsPaused()) engine::Guarded(nullptr, [] { engine::Get<engine::Renderer>().Draw(); });
    if (engine::FrameNumber() == 1) engine::LogInfo("The first frame is up");
    lastFrame = now;
    std::this_thread::sleep_until(now + kFrameTime);
  }
}

}  // namespace

void PlayOnDesktop(LaunchOptions options) {
  PrepareDataFolder(options.dataFolder);
  engine::Window window({.title = "Fablewick", .screenSize = options.screenSize});

  std::optional<localserver::Server> server;
  if (options.NeedsLocalServer()) {
    server.emplace(localserver::Options{.dataFolder = options.dataFolder / "server",
                                        .contentFolder = engine::AppInfo::DefaultContentFolder() / "host"});
    options.UseLocalServer(server->BaseUrl());
  }

  GameRun run(window, options, DesktopAccess::Real);
  if (options.settings.development) engine::Get<TerminalCommands>();
  run.Start();
  RunFrames(window, run.World());
  run.World().Quit();
}

}  // namespace app
