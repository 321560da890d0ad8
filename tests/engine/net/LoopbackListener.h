#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace engine {

/// A socket of a test's own server, listening on a free port of this machine's loopback address.
class LoopbackListener {
 public:
  explicit LoopbackListener(int backlog) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof(address);
    if (bind(_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(_socket, backlog) != 0 ||
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      close(_socket);
      throw std::runtime_error("the test server cannot listen");
    }
    _port = ntohs(address.sin_port);
  }

  ~LoopbackListener() { close(_socket); }

  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  int Port() const { return _port; }

  /// The next client, or -1 once `StopAccepting` was called.
  int Accept() const { return accept(_socket, nullptr, nullptr); }
  /// Wakes a thread that waits in `Accept`, now and later.
  void StopAccepting() const { shutdown(_socket, SHUT_RDWR); }

 private:
  int _socket;
  int _port = 0;
};

}  // namespace engine
