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

}  // namespace

GameRun::GameRun(LaunchOptions options, DesktopAccess access) : _options(std::move(options)) {
  mallopt(M_MMAP_THRESHOLD, kSmallestReturnedBlock);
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
