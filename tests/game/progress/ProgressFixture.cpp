/*
 * Gives a test a registered player 7, a local server and a running game world, with their files in
 * a temporary folder. The server lives as long as the test, while Relaunch replaces the world, so
 * progress survives a relaunch only if it reached the server or the folder. Stored and
 * TakeRequests let a test look at the server's side.
 */
#include "tests/game/progress/ProgressFixture.h"

#include "engine/platform/AppInfo.h"
#include "game/core/Device.h"
#include "game/core/Settings.h"
#include "game/core/assets/AssetProvider.h"
#include "game/core/logging/LoggerInstaller.h"
#include "game/progress/Installers.h"
#include "game/server/GameApiClient.h"

namespace game {

ProgressFixture::ProgressFixture()
    : listener([this](engine::LogLevel level, const std::string& message) {
        if (level >= engine::LogLevel::Warning) complaints += message + '\n';
      }) {
  engine::SetConsoleLevel(engine::LogLevel::Warning);
  // mkdtemp writes the folder's real name over the six X's, so it needs a writable string.
  std::string name = testing::TempDir() + "fablewick-progress-XXXXXX";
  folder = mkdtemp(name.data());
  server.emplace(localserver::Options{.dataFolder = folder / "server", .seedFolder = "content/_server"});
  Relaunch();
  server->Sql("INSERT INTO players (id, device, emeralds, keys) VALUES (7, secret_hash(?), 0, 0)", {DeviceId()});
  StorePlayerId(7);
}

ProgressFixture::~ProgressFixture() {
  // The world ends first because its services talk to the server, and the folder goes last because
  // the server's data lies in it.
  world.reset();
  server.reset();
  std::filesystem::remove_all(folder);
}

void ProgressFixture::Relaunch() {
  // emplace destroys the old world before it builds the next. The data folder, the empty
  // repositories and the bindings then have to be in place before Start.
  world.emplace();
  engine::Get<engine::AppInfo>().dataFolder = folder;
  engine::Library().Supply("StoryDescriptorRepository", std::make_shared<StoryDescriptorRepository>());
  engine::Library().Supply("InputNameDescriptorRepository", std::make_shared<InputNameRepository>());
  engine::Library().Supply("FortuneWheelDescriptorRepository", std::make_shared<FortuneWheelRepository>());

  engine::Container& services = world->Services();
  services.BindInstance<Settings>(std::make_shared<Settings>(Settings{.serverUrl = server->BaseUrl()}));
  services.Bind<AssetProvider, IAssetProvider>();
  GameApiInstaller::InstallBindings(services);
  LoggerInstaller::InstallBindings(services);
  ProgressInstaller::InstallBindings(services);
  AdminInstaller::InstallBindings(services);
  SaveLoadInstaller::InstallBindings(services);
  services.Start();
}

std::string ProgressFixture::Stored(const std::string& query) {
  const auto rows = server->Sql(query);
  return rows.empty() ? "none" : rows[0][0];
}

std::vector<std::string> ProgressFixture::TakeRequests() {
  std::vector<std::string> scripts;
  for (const auto& request : server->Requests()) scripts.push_back(std::filesystem::path(request.path).stem());
  server->ClearRequests();
  return scripts;
}

}  // namespace game
