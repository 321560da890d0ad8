#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "localserver/GameServer.h"

namespace app {

/// The server that the game plays against on the desktop. Its socket listens from the moment it is made, so that the
/// game knows where to send before the window opens; the server's library loads and its database opens on a thread
/// of their own only once `Start` is called, and connections made meanwhile wait in the socket's queue.
class LocalServer {
 public:
  /// Throws when no socket can listen on the loopback address.
  explicit LocalServer(const std::filesystem::path& dataFolder);
  /// Waits for a start that is under way, and stops the server.
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  /// "http://127.0.0.1:PORT/".
  std::string BaseUrl() const;
  void Start();
  /// Throws, once the start has failed, what made it fail.
  void ThrowIfFailed();
  /// The running server; waits for the start. Throws when it failed.
  const localserver::GameServer& Started() const;

 private:
  localserver::Options _options;
  std::shared_future<std::shared_ptr<localserver::GameServer>> _starting;
  bool _isUp = false;
};

}  // namespace app
