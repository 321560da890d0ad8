#include "localserver/Connections.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "localserver/Listening.h"

namespace localserver {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// A client sends its request line and headers at once, so they must come quickly and be short.
constexpr auto kHeadTime = 2s;
constexpr std::size_t kMaxHeadBytes = 16 << 10;
/// Connections of one address that hold no thread: heads still arriving, or requests waiting for their turn.
constexpr std::size_t kWaitingPerAddress = 512;
/// Requests of one address that are served at once; more wait for their turn without a thread.
constexpr std::size_t kServedPerAddress = 16;
/// A request that has waited this long for its turn is turned away.
constexpr auto kTurnTime = 30s;
/// Threads are made when all are busy; this many at the most.
constexpr std::size_t kMostThreads = 128;
/// Descriptors kept free for the database, the served files and the threads' own needs.
constexpr rlim_t kReservedDescriptors = 256;
constexpr int kWatchIntervalMs = 100;
constexpr auto kOutOfDescriptorsPause = 10ms;
/// A reply that the client takes nothing of for this long is given up, so that no send can hold a thread for good.
constexpr timeval kSendTimeout{.tv_sec = 5};

/// Tells the client why, without waiting for it to read, and hangs up.
void Refuse(int socket, int status, std::string_view reason, std::string_view message) {
  const std::string body = fmt::format(R"({{"Code":{},"Message":"{}"}})", status == 431 ? 201 : 501, message);
  const std::string reply = fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
      reason, body.size(), body);
  [[maybe_unused]] const ssize_t sent = send(socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  shutdown(socket, SHUT_RDWR);
  close(socket);
}

void RefuseBusy(int socket) { Refuse(socket, 503, "Service Unavailable", "the server is busy"); }

std::string AddressOf(const sockaddr_storage& peer) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  const void* bytes = peer.ss_family == AF_INET6
                          ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr)
                          : static_cast<const void*>(&reinterpret_cast<const sockaddr_in&>(peer).sin_addr);
  return inet_ntop(peer.ss_family, bytes, text.data(), text.size()) ? text.data() : "";
}

/// The last address of the last "X-Forwarded-For" of the head: the one that the proxy itself saw.
std::optional<std::string> ForwardedClient(std::string_view head) {
  constexpr std::string_view kHeader = "x-forwarded-for:";
  std::optional<std::string> client;
  for (std::size_t start = head.find("\r\n"); start != std::string_view::npos && start < head.size();) {
    start += 2;
    const std::size_t end = head.find("\r\n", start);
    if (end == std::string_view::npos || end == start) break;
    const std::string_view line = head.substr(start, end - start);
    start = end;
    if (line.size() < kHeader.size() ||
        !std::ranges::equal(line.substr(0, kHeader.size()), kHeader,
                            [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; })) {
      continue;
    }
    std::string_view last = line.substr(kHeader.size());
    if (const std::size_t comma = last.rfind(','); comma != std::string_view::npos) last.remove_prefix(comma + 1);
    while (!last.empty() && (last.front() == ' ' || last.front() == '\t')) last.remove_prefix(1);
    while (!last.empty() && (last.back() == ' ' || last.back() == '\t')) last.remove_suffix(1);
    std::array<unsigned char, sizeof(in6_addr)> parsed{};
    const std::string text(last);
    if (inet_pton(AF_INET, text.c_str(), parsed.data()) == 1 || inet_pton(AF_INET6, text.c_str(), parsed.data()) == 1) {
      client = text;
    }
  }
  return client;
}

std::size_t MostWaiting() {
  rlimit descriptors{};
  getrlimit(RLIMIT_NOFILE, &descriptors);
  const rlim_t usable = descriptors.rlim_cur > kReservedDescriptors + kMostThreads
                            ? descriptors.rlim_cur - kReservedDescriptors - kMostThreads
                            : kMostThreads;
  return static_cast<std::size_t>(std::min<rlim_t>(usable, 20'000));
}

}  // namespace

Connections::Connections(const std::string& host, int port, std::string proxy, Serve serve, int listeningSocket)
    : _serve(std::move(serve)),
      _proxy(std::move(proxy)),
      _listener(listeningSocket >= 0 ? fcntl(listeningSocket, F_DUPFD_CLOEXEC, 0) : ListenOn(host, port)),
      _mostWaiting(MostWaiting()) {
  if (_listener < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
  _port = BoundPort(_listener);
  _poll = epoll_create1(EPOLL_CLOEXEC);
  _wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  epoll_event listening{.events = EPOLLIN, .data = {.fd = _listener}};
  epoll_event waking{.events = EPOLLIN, .data = {.fd = _wake}};
  epoll_ctl(_poll, EPOLL_CTL_ADD, _listener, &listening);
  epoll_ctl(_poll, EPOLL_CTL_ADD, _wake, &waking);
  _watcher = std::thread([this] { Watch(); });
}

Connections::~Connections() {
  _stopping = true;
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = write(_wake, &one, sizeof one);
  _watcher.join();
  {
    const std::scoped_lock lock(_mutex);
    for (auto& [address, holdings] : _holdings) {
      for (const Waiting& request : holdings.ready) close(request.socket);
      holdings.ready.clear();
    }
    for (const Waiting& job : _jobs) close(job.socket);
    _jobs.clear();
  }
  _workToDo.notify_all();
  for (std::thread& thread : _threads) thread.join();
  for (const auto& [socket, waiting] : _arriving) close(socket);
  close(_listener);
  close(_poll);
  close(_wake);
}

void Connections::Watch() {
  std::array<epoll_event, 256> events{};
  Clock::time_point nextSweep = Clock::now();
  while (!_stopping) {
    // With no head arriving there is no deadline to watch, and nothing to wake for.
    const int count = epoll_wait(_poll, events.data(), events.size(), _arriving.empty() ? -1 : kWatchIntervalMs);
    for (int event = 0; event < count; ++event) {
      const int socket = events[event].data.fd;
      if (socket == _listener) {
        Accept();
      } else if (socket != _wake) {
        Peek(socket);
      }
    }
    if (Clock::now() >= nextSweep) {
      DropLate();
      nextSweep = Clock::now() + std::chrono::milliseconds(kWatchIntervalMs);
    }
  }
}

void Connections::Accept() {
  while (true) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    const int socket = accept4(_listener, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0) {
      // Out of descriptors, the waiting connection stays in the backlog; without a pause it would wake the watcher
      // again at once.
      if (errno == EMFILE || errno == ENFILE) std::this_thread::sleep_for(kOutOfDescriptorsPause);
      return;
    }
    Waiting waiting{socket, AddressOf(peer), Clock::now() + kHeadTime};
    {
      const std::scoped_lock lock(_mutex);
      Holdings& holdings = _holdings[waiting.address];
      if (holdings.waiting >= kWaitingPerAddress || _waitingInAll >= _mostWaiting) {
        if (holdings.waiting == 0 && holdings.served == 0) _holdings.erase(waiting.address);
        RefuseBusy(socket);
        continue;
      }
      ++holdings.waiting;
      ++_waitingInAll;
    }
    // Edge-triggered, since what has arrived is only peeked at and stays readable.
    epoll_event arrival{.events = EPOLLIN | EPOLLRDHUP | EPOLLET, .data = {.fd = socket}};
    epoll_ctl(_poll, EPOLL_CTL_ADD, socket, &arrival);
    _arriving.emplace(socket, std::move(waiting));
    // The head may be there already.
    Peek(socket);
  }
}

void Connections::Peek(int socket) {
  const auto found = _arriving.find(socket);
  if (found == _arriving.end()) return;
  static thread_local std::array<char, kMaxHeadBytes> head;
  const ssize_t size = recv(socket, head.data(), head.size(), MSG_PEEK);
  if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
  const std::string_view arrived(head.data(), size > 0 ? static_cast<std::size_t>(size) : 0);
  const bool isComplete = arrived.find("\r\n\r\n") != std::string_view::npos;
  if (isComplete || size <= 0 || arrived.size() == head.size()) {
    epoll_ctl(_poll, EPOLL_CTL_DEL, socket, nullptr);
    Waiting waiting = std::move(found->second);
    _arriving.erase(found);
    if (isComplete) {
      const std::scoped_lock lock(_mutex);
      if (!_proxy.empty() && waiting.address == _proxy && !TakeForClient(waiting, arrived)) {
        RefuseBusy(socket);
        return;
      }
      waiting.deadline = Clock::now() + kTurnTime;
      Admit(std::move(waiting));
      return;
    }
    Forget(waiting);
    if (size > 0) {
      Refuse(socket, 431, "Request Header Fields Too Large", "the head is too large");
    } else {
      close(socket);
    }
  }
}

void Connections::DropLate() {
  const Clock::time_point now = Clock::now();
  for (auto waiting = _arriving.begin(); waiting != _arriving.end();) {
    if (waiting->second.deadline > now) {
      ++waiting;
      continue;
    }
    epoll_ctl(_poll, EPOLL_CTL_DEL, waiting->first, nullptr);
    close(waiting->first);
    Forget(waiting->second);
    waiting = _arriving.erase(waiting);
  }
}

void Connections::Forget(const Waiting& waiting) {
  const std::scoped_lock lock(_mutex);
  Holdings& holdings = _holdings[waiting.address];
  --holdings.waiting;
  --_waitingInAll;
  if (holdings.waiting == 0 && holdings.served == 0) _holdings.erase(waiting.address);
}

bool Connections::TakeForClient(Waiting& request, std::string_view head) {
  const std::optional<std::string> client = ForwardedClient(head);
  // A proxy that names itself keeps the request, and its count, as its own.
  if (!client || *client == request.address) return true;
  Holdings& holdings = _holdings[*client];
  const bool hasRoom = holdings.waiting < kWaitingPerAddress;
  if (hasRoom) {
    ++holdings.waiting;
  } else {
    --_waitingInAll;
  }
  // Last, since it may be erased.
  Holdings& proxy = _holdings.at(request.address);
  --proxy.waiting;
  if (proxy.waiting == 0 && proxy.served == 0) _holdings.erase(request.address);
  if (hasRoom) request.address = *client;
  return hasRoom;
}

void Connections::Admit(Waiting request) {
  Holdings& holdings = _holdings[request.address];
  if (holdings.served >= kServedPerAddress) {
    holdings.ready.push_back(std::move(request));
    return;
  }
  --holdings.waiting;
  --_waitingInAll;
  ++holdings.served;
  ServeOnPool(std::move(request));
}

void Connections::ServeOnPool(Waiting request) {
  _jobs.push_back(std::move(request));
  if (_jobs.size() > _idleThreads && _threads.size() < kMostThreads) _threads.emplace_back([this] { Work(); });
  _workToDo.notify_one();
}

void Connections::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    ++_idleThreads;
    _workToDo.wait(lock, [this] { return _stopping || !_jobs.empty(); });
    --_idleThreads;
    if (_jobs.empty()) return;
    Waiting job = std::move(_jobs.front());
    _jobs.pop_front();
    lock.unlock();

    // The pool's threads read and write as a blocking client would, within the deadlines of the request.
    const int flags = fcntl(job.socket, F_GETFL);
    fcntl(job.socket, F_SETFL, flags & ~O_NONBLOCK);
    const int yes = 1;
    setsockopt(job.socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    setsockopt(job.socket, SOL_SOCKET, SO_SNDTIMEO, &kSendTimeout, sizeof kSendTimeout);
    try {
      _serve(job.socket, job.address);
    } catch (const std::exception& error) {
      std::cerr << fmt::format("server: {}\n", error.what());
    }
    shutdown(job.socket, SHUT_RDWR);
    close(job.socket);

    lock.lock();
    Holdings& holdings = _holdings[job.address];
    --holdings.served;
    // The address's next request, unless it has waited too long.
    while (!holdings.ready.empty() && !_stopping) {
      Waiting next = std::move(holdings.ready.front());
      holdings.ready.pop_front();
      if (next.deadline < Clock::now()) {
        --holdings.waiting;
        --_waitingInAll;
        RefuseBusy(next.socket);
        continue;
      }
      Admit(std::move(next));
      break;
    }
    if (holdings.waiting == 0 && holdings.served == 0) _holdings.erase(job.address);
  }
}

}  // namespace localserver
