#include "app/GameRun.h"

#include <malloc.h>

#include "engine/input/Input.h"
#include "engine/platform/AppInfo.h"
#include "engine/render/Renderer.h"
#include "engine/render/Video.h"
#include "game/core/Game.h"

namespace app {
namespace {

/// Pictures come and go by the megabyte. Left to itself, the allocator would keep their memory for good.
constexpr int kSmallestReturnedBlock = 256 * 1024;
/// Left to itself, the allocator gives threads arenas of their own, up to eight a core, and each of the dozens of
/// threads of the server, the decoders and a software GPU keeps what it freed for itself. Two arenas that all threads
/// share hold megabytes less, and the threads besides the main one allocate too little to wait for each other.
constexpr int kMallocArenas = 2;

/// Before `main`, since a thread keeps the arena that it was given first: the window's, the server's and those of the
/// GPU start before a run does.
[[maybe_unused]] const bool kIsAllocatorSet = [] {
  mallopt(M_MMAP_THRESHOLD, kSmallestReturnedBlock);
  mallopt(M_ARENA_MAX, kMallocArenas);
  return true;
}();

}  // namespace

GameRun::GameRun(LaunchOptions options, DesktopAccess access) : _options(std::move(options)) {
  engine::Get<engine::AppInfo>().dataFolder = _options.dataFolder;
  engine::Get<engine::Input>();
  InstallDesktopServices(access);
}

void GameRun::Show(engine::Window& window) { engine::Get<engine::Renderer>().Attach(window); }

void GameRun::Start() {
  engine::Get<engine::VideoHost>().url = _options.settings.contentUrl;
  game::Start(_world, _options.settings);
}

}  // namespace app
