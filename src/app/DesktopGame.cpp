#include "app/DesktopGame.h"

#include <future>
#include <optional>
#include <thread>

#include "app/GameRun.h"
#include "app/LocalServer.h"
#include "app/TerminalCommands.h"
#include "app/desktop/DesktopServices.h"
#include "app/desktop/DesktopSignIn.h"
#include "engine/async/Workers.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FirstFrame.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowEvents.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/core/Game.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFrameTime =
    std::chrono::duration_cast<Clock::duration>(engine::Seconds(engine::FrameClock::kFrameTime));
/// After a longer stall the game goes on from where it was, rather than jumping ahead.
constexpr auto kLongestFrame = 20 * kFrameTime;

/// The folders, in the data folder, that whole files are written into, and so where a write that a kill cut short may
/// have left its new file: the preferences, credentials and device id at the top, the GPU's programs, the string table
/// that a developer exports, and the gallery's albums. Not the local server's nor the bundles', which are written in
/// other ways, nor any of the player's.
std::vector<std::filesystem::path> FoldersWrittenWhole(const std::filesystem::path& data) {
  std::vector<std::filesystem::path> folders = {"", "programs", "LocalizationData"};
  std::error_code error;
  for (auto album = std::filesystem::directory_iterator(data / kGalleryFolder, error);
       !error && album != std::filesystem::directory_iterator(); album.increment(error)) {
    if (album->is_directory(error) && !album->is_symlink(error)) {
      folders.push_back(std::filesystem::path(kGalleryFolder) / album->path().filename());
    }
  }
  return folders;
}

void RunFrames(const engine::Window& window, engine::World& world, LocalServer* server) {
  Clock::time_point lastFrame = Clock::now() - kFrameTime;
  while (!world.IsQuitRequested()) {
    // A server that cannot start ends the game, as the game cannot go on without it.
    if (server) server->ThrowIfFailed();
    const Clock::time_point now = Clock::now();
    engine::PumpWindowEvents(window, world);
    world.Step(engine::Seconds(std::min(now - lastFrame, kLongestFrame)).count());
    if (!world.IsPaused()) engine::Guarded(nullptr, [] { engine::Get<engine::Renderer>().Draw(); });
    if (engine::FrameNumber() == 1) {
      engine::Get<engine::Renderer>().WaitUntilShown();
      engine::LogInfo("The first frame is up");
      // Only now: while a thread loads a library, the loader holds up every thread that starts another.
      engine::Get<engine::FirstFrame>().Arrived();
      engine::Get<engine::AudioMixer>().OpenDevice();
      if (server) server->Start();
    }
    lastFrame = now;
    std::this_thread::sleep_until(now + kFrameTime);
  }
}

void Play(LaunchOptions options) {
  // Before anything else touches the folder, so that a second game harms nothing of the first.
  const engine::DataFolderLock lock(options.dataFolder, FoldersWrittenWhole(options.dataFolder));
  // Declared first, so that the game and then the server end before the window goes.
  std::optional<engine::Window> window;
  std::optional<LocalServer> server;

  GameRun run(options, DesktopAccess::Real);
  if (options.NeedsLocalServer()) {
    // Only its socket for now: the server starts once the first frame is up, and requests wait for it.
    server.emplace(options.dataFolder);
    run.UseLocalServer(server->BaseUrl());
    VouchWithLocalServer(*server);
  }
  engine::Get<engine::FirstFrame>().Expect();
  // Before the driver loads, so that the first scene's pictures can decode meanwhile.
  engine::Get<engine::Workers>().StartThreads();
  window.emplace(engine::Window::Options{
      .title = "Fablewick", .screenSize = options.screenSize, .whileOpening = [](float pixelsPerUnit) {
        // Decoded at the detail that the window shows, and no more.
        engine::Texture::ShowAt(pixelsPerUnit);
        game::PrepareStart();
      }});
  run.Show(*window);

  if (options.settings.development) engine::Get<TerminalCommands>();
  run.Start();
  RunFrames(*window, run.World(), server ? &*server : nullptr);
  const std::optional<engine::DataFolderError> failure = engine::Get<engine::DataFolderFailure>().error;
  run.World().Quit();
  if (failure) throw *failure;
}

}  // namespace

void PlayOnDesktop(LaunchOptions options) {
  try {
    Play(std::move(options));
  } catch (const engine::DataFolderError& error) {
    // On the way out: the player can name another.
    throw std::runtime_error(std::string(error.what()) + "; name another with --data");
  }
}

}  // namespace app
