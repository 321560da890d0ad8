#pragma once

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace localserver {

/// A socket that listens on the host and port, port 0 taking a free one; -1 when neither can be had. Small enough to
/// open where the server's own libraries have not loaded yet.
inline int ListenOn(const std::string& host, int port) {
  addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
  int listener = -1;
  for (const addrinfo* candidate = found; candidate && listener < 0; candidate = candidate->ai_next) {
    listener = socket(candidate->ai_family, candidate->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener < 0) continue;
    // Without it a restart would wait for the last connections to time out; a second server still cannot bind.
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // A client that downloads many bundles at once must not stall on a short backlog.
    if (bind(listener, candidate->ai_addr, candidate->ai_addrlen) != 0 || listen(listener, SOMAXCONN) != 0) {
      close(listener);
      listener = -1;
    }
  }
  freeaddrinfo(found);
  return listener;
}

/// The port that a listening socket has.
inline int BoundPort(int listener) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(address).sin6_port
                                             : reinterpret_cast<sockaddr_in&>(address).sin_port);
}

}  // namespace localserver
