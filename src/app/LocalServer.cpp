#include "app/LocalServer.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "app/LocalServerLibrary.h"
#include "engine/base/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DataFolder.h"
#include "localserver/Listening.h"

namespace app {

LocalServer::LocalServer(const std::filesystem::path& dataFolder)
    : _options{.dataFolder = dataFolder / "server",
               .contentFolder = engine::AppInfo::DefaultContentFolder() / "host",
               // Its one client is the game, on the player's own disk: what a shared server keeps from a crowd of
               // clients, new players by address and a floor of free disk, is not for it to keep.
               .minFreeDiskBytes = 0,
               .newPlayersAtOnce = 0} {
  // Here, so that a folder that cannot hold its files ends the start with the data folder's own message.
  engine::PrepareWritableFolder(dataFolder, _options.dataFolder);
  _options.listening = localserver::ListenOn(_options.host, 0);
  if (_options.listening < 0) throw std::runtime_error("cannot listen on " + _options.host + " for the local server");
  _options.port = localserver::BoundPort(_options.listening);
}

LocalServer::~LocalServer() {
  if (_starting.valid()) _starting.wait();
  // The server, once running, accepts on a copy of its own.
  close(_options.listening);
}

std::string LocalServer::BaseUrl() const { return fmt::format("http://{}:{}/", _options.host, _options.port); }

void LocalServer::Start() {
  if (_starting.valid()) return;
  _starting = std::async(std::launch::async, [options = _options] {
                return std::shared_ptr<localserver::GameServer>(StartServerFromLibrary(options));
              }).share();
}

void LocalServer::ThrowIfFailed() {
  if (_isUp || !_starting.valid() || _starting.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  _starting.get();
  _isUp = true;
  engine::LogInfo("The local server is up at {}", BaseUrl());
}

const localserver::GameServer& LocalServer::Started() const {
  if (!_starting.valid()) throw std::logic_error("the local server has not been started");
  return *_starting.get();
}

}  // namespace app
