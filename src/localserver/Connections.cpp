#include "localserver/Connections.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <span>
#include <stdexcept>

#include "localserver/ContentFiles.h"
#include "localserver/Listening.h"
#include "localserver/LogLine.h"

namespace localserver {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// A client sends its request line and headers at once, so they must come quickly.
constexpr auto kHeadTime = 2s;
/// Connections that one address may have open; the rest are refused at once.
constexpr std::size_t kConnectionsPerAddress = 512;
/// Requests of one address that the pool serves at once; more wait for their turn.
constexpr std::size_t kServedPerAddress = 16;
/// A request that has waited this long for a thread is turned away.
constexpr auto kTurnTime = 10s;
/// Threads are made when all are busy; this many at the most, of which writes may hold `kMostWriters` and those of a
/// large body `kMostLargeWriters`.
constexpr std::size_t kMostThreads = 128;
constexpr std::size_t kMostWriters = kMostThreads * 3 / 4;
constexpr std::size_t kMostLargeWriters = kMostThreads / 2;
/// Descriptors kept free for the database, the served files and the threads' own needs.
constexpr rlim_t kReservedDescriptors = 384;
constexpr int kWatchIntervalMs = 100;
/// How long the watcher waits when it has nothing to look after: until a connection or an answer wakes it.
constexpr int kUntilWoken = -1;
constexpr auto kOutOfDescriptorsPause = 10ms;
/// A body may take this long, and a second more for each quarter of a MiB that has arrived: one that falls behind
/// that rate is dropped.
constexpr auto kBodyGrace = 5s;
constexpr double kBodyBytesPerSecond = 256 << 10;
/// A reply likewise, at a rate that the slowest phone's network still keeps: a reader that stalls is dropped.
constexpr auto kReplyGrace = 10s;
constexpr double kReplyBytesPerSecond = 16 << 10;
/// A script's reply longer than this holds a file, or memory, for as long as it goes out, counted against its address's
/// share, which keeps a slow reader from holding up others. So its reader is let go only when it has taken less than
/// `kStalledBytes` for `kLongReplyStall`, a rate far below any phone's network: a reader that the game, which waits 30
/// seconds for a reply, still waits for is never cut.
constexpr std::size_t kLongReply = 64 << 10;
constexpr auto kLongReplyStall = 15s;
constexpr std::size_t kStalledBytes = 32 << 10;
/// While other replies wait for the room that the files of long replies hold, a reader that took less than
/// `kRoomFloor` bytes a second over the last `kPaceWindow` or so gives its room up, the slowest first: a pace far
/// below any phone's, at which one on the slowest network that loses its signal for several seconds keeps its reply.
/// What it has taken is noted every `kPaceStep`.
constexpr double kRoomFloor = 8 << 10;
constexpr auto kPaceWindow = 15s;
constexpr auto kPaceStep = 5s;
/// How long what a client still sends after its reply (the rest of a refused body, a second request, a stray line end)
/// is read and thrown away: closed with input unread, the connection would be reset and the reply's end lost.
constexpr auto kLingerTime = 1s;
/// The memory that requests may hold at once: their heads, bodies as they arrive, the working memory of their
/// parses and their replies' text. Bodies past `kSmallBody` may not take the last `kKeptForSmall` of it, so that
/// large uploads cannot keep a small save out; one address may hold `kHeldPerAddress`.
constexpr std::size_t kHeldInAll = 160 << 20;
constexpr std::size_t kKeptForSmall = 32 << 20;
constexpr std::size_t kSmallBody = 64 << 10;
constexpr std::size_t kHeldPerAddress = 48 << 20;
/// What is read or sent at a time; a fast sender gets this many pieces before the watcher turns to others.
constexpr std::size_t kPiece = 64 << 10;
constexpr int kPiecesAtATime = 16;
/// A body that is still arriving gets fewer: with many large uploads at once, a pass that read a MiB of each would keep
/// the requests that are whole, and the replies that are ready, waiting for all of them.
constexpr int kBodyPiecesAtATime = 4;
/// Connections taken at a time before the watcher turns to those it has: while many arrive, those whose requests have
/// arrived still go on.
constexpr int kAcceptsAtATime = 64;
constexpr int kHangUpPollMs = 2;
constexpr int kBusy = 503;
constexpr int kPayloadTooLarge = 413;
constexpr int kRangeNotSatisfiable = 416;
constexpr int kPartialContent = 206;

ScriptError Busy() { return {ErrorCode::kInternal, "the server is busy", kBusy}; }

/// When the bytes that a read gave reached this machine, by the stamp that the system put on the last of them; now
/// when it gave none. A stamp of the wall clock is brought to the steady one, within what a wall clock set meanwhile
/// could make of it.
Clock::time_point ArrivalOf(msghdr& message) {
  const Clock::time_point now = Clock::now();
  for (cmsghdr* part = CMSG_FIRSTHDR(&message); part != nullptr; part = CMSG_NXTHDR(&message, part)) {
    if (part->cmsg_level != SOL_SOCKET || part->cmsg_type != SCM_TIMESTAMPNS) continue;
    timespec stamped{};
    std::memcpy(&stamped, CMSG_DATA(part), sizeof stamped);
    const auto since = std::chrono::system_clock::now().time_since_epoch() -
                       (std::chrono::seconds(stamped.tv_sec) + std::chrono::nanoseconds(stamped.tv_nsec));
    return now - std::clamp(std::chrono::duration_cast<Clock::duration>(since), Clock::duration::zero(),
                            std::chrono::duration_cast<Clock::duration>(kHeadTime));
  }
  return now;
}

/// Reads as `recv` does, and sets `arrived` to when the last of the bytes that it gave reached this machine.
ssize_t ReceiveStamped(int socket, std::span<char> into, Clock::time_point& arrived) {
  iovec piece{.iov_base = into.data(), .iov_len = into.size()};
  alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(timespec))> control{};
  msghdr message{.msg_iov = &piece, .msg_iovlen = 1, .msg_control = control.data(), .msg_controllen = control.size()};
  const ssize_t size = recvmsg(socket, &message, 0);
  if (size > 0) arrived = ArrivalOf(message);
  return size;
}

/// Gives back the memory of a body: an empty string assigned to it would keep all that it had taken.
void Release(std::string& body) { std::string().swap(body); }

std::string_view ReasonOf(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 204:
      return "No Content";
    case kPartialContent:
      return "Partial Content";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case kPayloadTooLarge:
      return "Payload Too Large";
    case kRangeNotSatisfiable:
      return "Range Not Satisfiable";
    case 429:
      return "Too Many Requests";
    case 431:
      return "Request Header Fields Too Large";
    case 500:
      return "Internal Server Error";
    case kBusy:
      return "Service Unavailable";
    default:
      return "Unknown";
  }
}

/// Tells a client that is over its limits why, without waiting for it to read, and hangs up.
void RefuseAtOnce(int socket) {
  const Reply reply = Reply::Error(Busy());
  const std::string bytes =
      fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                  reply.status, ReasonOf(reply.status), reply.contentType, reply.body.size(), reply.body);
  [[maybe_unused]] const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  shutdown(socket, SHUT_RDWR);
  close(socket);
}

std::string AddressOf(const sockaddr_storage& peer) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  const void* bytes = peer.ss_family == AF_INET6
                          ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr)
                          : static_cast<const void*>(&reinterpret_cast<const sockaddr_in&>(peer).sin_addr);
  return inet_ntop(peer.ss_family, bytes, text.data(), text.size()) ? text.data() : "";
}

/// The last address of the last "X-Forwarded-For": the one that the proxy itself saw. Those before it are the
/// client's own word.
std::optional<std::string> ForwardedClient(const RequestHead& head) {
  std::optional<std::string_view> forwarded = head.Header("x-forwarded-for");
  if (!forwarded) return std::nullopt;
  std::string_view last = *forwarded;
  if (const std::size_t comma = last.rfind(','); comma != std::string_view::npos) last.remove_prefix(comma + 1);
  while (!last.empty() && (last.front() == ' ' || last.front() == '\t')) last.remove_prefix(1);
  while (!last.empty() && (last.back() == ' ' || last.back() == '\t')) last.remove_suffix(1);
  std::array<unsigned char, sizeof(in6_addr)> parsed{};
  const std::string text(last);
  if (inet_pton(AF_INET, text.c_str(), parsed.data()) == 1 || inet_pton(AF_INET6, text.c_str(), parsed.data()) == 1) {
    return text;
  }
  return std::nullopt;
}

std::size_t MostConnections() {
  rlimit descriptors{};
  getrlimit(RLIMIT_NOFILE, &descriptors);
  const rlim_t usable = descriptors.rlim_cur > 2 * kReservedDescriptors ? descriptors.rlim_cur - kReservedDescriptors
                                                                        : kReservedDescriptors;
  return static_cast<std::size_t>(std::min<rlim_t>(usable, 100'000));
}

/// Grows the process's table of descriptors at once to what `connections` need. Grown as they come, past each power
/// of two, it waits for every thread of the process to pass a quiet point, and in a flood of connections the watcher
/// would stop accepting for that long while the system's backlog overflows and drops new ones, a player's too.
void MakeRoomForDescriptors(int someDescriptor, std::size_t connections) {
  rlimit descriptors{};
  getrlimit(RLIMIT_NOFILE, &descriptors);
  const rlim_t wanted = std::min<rlim_t>(connections + kReservedDescriptors, descriptors.rlim_cur);
  if (wanted == 0) return;
  if (const int last = fcntl(someDescriptor, F_DUPFD_CLOEXEC, static_cast<int>(wanted - 1)); last >= 0) close(last);
}

Clock::time_point AtRate(Clock::time_point start, Clock::duration grace, std::size_t bytes, double bytesPerSecond) {
  return start + grace +
         std::chrono::duration_cast<Clock::duration>(
             std::chrono::duration<double>(static_cast<double>(bytes) / bytesPerSecond));
}

/// The reply's head and text, or the part of its file that the request asks for.
Connections::Outgoing Compose(std::optional<Reply> reply, const RequestHead& head);

}  // namespace

/// The bytes that requests hold, by address and together.
class Connections::HeldBytes {
 public:
  /// False, and nothing counted, when the bytes would pass a limit. `isLarge` for a request that holds more than a
  /// small body's worth with them.
  bool Take(const std::string& address, std::size_t bytes, bool isLarge) {
    const std::scoped_lock lock(_mutex);
    std::size_t& ofAddress = _byAddress[address];
    const std::size_t most = isLarge ? kHeldInAll - kKeptForSmall : kHeldInAll;
    if (ofAddress + bytes > kHeldPerAddress || _inAll + bytes > most) {
      if (ofAddress == 0) _byAddress.erase(address);
      return false;
    }
    ofAddress += bytes;
    _inAll += bytes;
    return true;
  }

  /// Counts bytes that are held already, whatever the limits.
  void Force(const std::string& address, std::size_t bytes) {
    const std::scoped_lock lock(_mutex);
    _byAddress[address] += bytes;
    _inAll += bytes;
  }

  void Give(const std::string& address, std::size_t bytes) {
    const std::scoped_lock lock(_mutex);
    _inAll -= bytes;
    if ((_byAddress[address] -= bytes) == 0) _byAddress.erase(address);
  }

 private:
  std::mutex _mutex;
  std::unordered_map<std::string, std::size_t> _byAddress;
  std::size_t _inAll = 0;
};

/// What one request holds of `HeldBytes`, until it is given back or the request ends. Used by one thread at a time.
class Connections::Allowance {
 public:
  Allowance(HeldBytes& held, std::string address) : _held(held), _address(std::move(address)) {}
  ~Allowance() { GiveBack(); }
  Allowance(const Allowance&) = delete;
  Allowance& operator=(const Allowance&) = delete;

  bool Take(std::size_t bytes) {
    if (!_held.Take(_address, bytes, _taken + bytes > kSmallBody)) return false;
    _taken += bytes;
    return true;
  }
  void Force(std::size_t bytes) {
    _held.Force(_address, bytes);
    _taken += bytes;
  }
  void GiveBack() {
    if (_taken > 0) _held.Give(_address, std::exchange(_taken, 0));
  }

 private:
  HeldBytes& _held;
  std::string _address;
  std::size_t _taken = 0;
};

struct Connections::Connection {
  enum class Stage {
    kHead,       ///< Its head is arriving; it is only peeked at until it is all there.
    kBody,       ///< Its body is arriving.
    kServing,    ///< A thread of the pool has it, or it waits for one.
    kReplying,   ///< Its reply is going out.
    kLingering,  ///< Its reply has gone out; what it still sends is thrown away until it hangs up.
  };

  int socket = -1;
  /// The peer's address, and the one that it is counted by.
  std::string peer;
  std::string address;
  Stage stage = Stage::kHead;
  Clock::time_point deadline;
  std::optional<std::list<int>::iterator> idle;

  RequestHead head;
  std::string body;
  std::size_t limit = 0;
  std::optional<std::size_t> declared;
  std::optional<ChunkedBody> chunked;
  std::size_t received = 0;
  /// When the last byte read so far reached this machine.
  Clock::time_point lastByteAt;
  Clock::time_point started;
  std::shared_ptr<Allowance> allowance;

  Outgoing reply;
  std::size_t sent = 0;
  /// What the client had taken of a long reply when it last took `kStalledBytes` more, and when that was.
  std::size_t taken = 0;
  Clock::time_point takenAt;
  /// Counted in `_fileDescriptors`.
  bool mayHoldFile = false;
  /// Its reply waits for the rest of its file to be let go.
  bool isHeld = false;
  /// What the client had taken of a long reply that holds room, and when, a `kPaceStep` apart, the oldest first.
  std::deque<std::pair<Clock::time_point, std::size_t>> paces;
  /// It gives up its room, and is reset.
  bool isLetGo = false;
};

namespace {

Connections::Outgoing Compose(std::optional<Reply> reply, const RequestHead& head) {
  if (!reply) return {.isDropped = true};
  Connections::Outgoing out;
  std::string more;
  std::size_t length = reply->body.size();
  out.isLong = length > kLongReply;
  if (reply->longText) {
    length = reply->longText->Size();
    out.isLong = true;
    out.length = length;
    out.file = std::move(reply->longText);
    out.room = reply->room;
  }
  if (reply->file) {
    out.isLong = false;
    const std::size_t size = reply->file->Size();
    const std::optional<ByteRange> range = RangeOf(head.Header("range"), size);
    more = "Accept-Ranges: bytes\r\n";
    if (!range) {
      reply->status = kRangeNotSatisfiable;
      more += fmt::format("Content-Range: bytes */{}\r\n", size);
      length = 0;
    } else {
      if (range->isPart) {
        reply->status = kPartialContent;
        more +=
            fmt::format("Content-Range: bytes {}-{}/{}\r\n", range->offset, range->offset + range->length - 1, size);
      }
      out.file = std::move(reply->file);
      out.holdsBack = std::move(reply->holdsBack);
      out.offset = range->offset;
      out.length = range->length;
      length = range->length;
    }
    reply->body.clear();
  }
  out.bytes = fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n{}Connection: close\r\n\r\n",
                          reply->status, ReasonOf(reply->status), reply->contentType, length, more);
  if (head.method == "HEAD") {
    out.file.reset();
    out.room = nullptr;
    out.length = 0;
  } else {
    out.bytes += reply->body;
  }
  return out;
}

}  // namespace

Connections::Connections(const std::string& host, int port, std::string proxy, Serve serve, BodyLimit bodyLimit,
                         Writes writes, PlayerOf playerOf, int listeningSocket)
    : _serve(std::move(serve)),
      _bodyLimit(std::move(bodyLimit)),
      _writes(std::move(writes)),
      _playerOf(std::move(playerOf)),
      _proxy(std::move(proxy)),
      _listener(listeningSocket >= 0 ? fcntl(listeningSocket, F_DUPFD_CLOEXEC, 0) : ListenOn(host, port)),
      _mostConnections(MostConnections()),
      _held(std::make_unique<HeldBytes>()),
      _received(std::max(kMaxHeadBytes, kPiece)) {
  if (_listener < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
  fcntl(_listener, F_SETFL, fcntl(_listener, F_GETFL) | O_NONBLOCK);
  _port = BoundPort(_listener);
  MakeRoomForDescriptors(_listener, _mostConnections);
  _poll = epoll_create1(EPOLL_CLOEXEC);
  _wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  epoll_event listening{.events = EPOLLIN, .data = {.fd = _listener}};
  epoll_event waking{.events = EPOLLIN, .data = {.fd = _wake}};
  epoll_ctl(_poll, EPOLL_CTL_ADD, _listener, &listening);
  epoll_ctl(_poll, EPOLL_CTL_ADD, _wake, &waking);
  _watcher = std::thread([this] { Watch(); });
  _orderer = std::thread([this] { Order(); });
}

Connections::~Connections() {
  _stopping = true;
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = write(_wake, &one, sizeof one);
  _watcher.join();
  // What the jobs hold is let go without the lock, which a job's turn that comes meanwhile takes.
  std::unordered_map<std::string, Queue> queues;
  {
    const std::scoped_lock lock(_mutex);
    queues.swap(_queues);
    for (auto& turns : _turns) turns.clear();
    _toOrder.clear();
    _players.clear();
  }
  _arriving.clear();
  _orderToDo.notify_all();
  _orderer.join();
  _workToDo.notify_all();
  for (std::thread& thread : _threads) thread.join();
  std::unordered_map<std::uint64_t, Waiting> waiting;
  {
    const std::scoped_lock lock(_mutex);
    waiting.swap(_waiting);
  }
  for (auto& [id, waits] : waiting) {
    if (waits.later.giveUp) waits.later.giveUp();
  }
  waiting.clear();
  queues.clear();
  _answered.clear();
  for (const auto& [socket, connection] : _connections) close(socket);
  _connections.clear();
  close(_listener);
  close(_poll);
  close(_wake);
}

// The watcher's side.

void Connections::Watch() {
  // A file sent to a peer that has hung up fails with EPIPE, rather than ending the process.
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
  std::array<epoll_event, 256> events{};
  Clock::time_point nextSweep = Clock::now();
  Clock::time_point lastPassBegan = Clock::now();
  while (!_stopping) {
    // Whatever reached this machine before the pass begins is read in it, unless more is ready than a pass takes; then
    // in it or the one before. The writes read whole that arrived later wait for the next pass, which begins at once.
    const Clock::time_point passBegins = Clock::now();
    const int waitMs = !_arriving.empty() ? 0 : HasTimedWork() ? kWatchIntervalMs : kUntilWoken;
    const int count = epoll_wait(_poll, events.data(), events.size(), waitMs);
    for (int event = 0; event < count && !_stopping; ++event) {
      const int socket = events[event].data.fd;
      if (socket == _listener) {
        Accept();
      } else if (socket == _wake) {
        std::uint64_t wakes = 0;
        [[maybe_unused]] const ssize_t read = ::read(_wake, &wakes, sizeof wakes);
        TakeAnswers();
      } else if (const auto found = _connections.find(socket); found != _connections.end()) {
        Continue(*found->second);
      }
    }
    Settle(count >= 0 && count < static_cast<int>(events.size()) ? passBegins : lastPassBegan);
    lastPassBegan = passBegins;
    if (Clock::now() >= nextSweep) {
      DropLate();
      nextSweep = Clock::now() + std::chrono::milliseconds(kWatchIntervalMs);
    }
  }
}

bool Connections::HasTimedWork() {
  if (!_connections.empty() || !_arriving.empty()) return true;
  const std::scoped_lock lock(_mutex);
  return !_queues.empty() || !_toOrder.empty() || !_waiting.empty() || !_answered.empty() ||
         std::ranges::any_of(_players, [](const auto& player) { return !player.second.held.empty(); });
}

void Connections::Accept() {
  for (int taken = 0; taken < kAcceptsAtATime; ++taken) {
    // Under pressure, a connection that has sent nothing for longest makes room for one that may bring a request.
    if (AreDescriptorsTaken() && !CloseLongestIdle()) {
      const int refused = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (refused < 0) return;
      RefuseAtOnce(refused);
      continue;
    }
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    const int socket = accept4(_listener, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0) {
      if (errno != EMFILE && errno != ENFILE) return;
      // Out of descriptors, the connection stays in the backlog; without a pause it would wake the watcher again at
      // once.
      if (!CloseLongestIdle()) {
        std::this_thread::sleep_for(kOutOfDescriptorsPause);
        return;
      }
      continue;
    }
    std::string address = AddressOf(peer);
    std::size_t& ofAddress = _connectionsOf[address];
    if (ofAddress >= kConnectionsPerAddress) {
      RefuseAtOnce(socket);
      continue;
    }
    ++ofAddress;
    // The system stamps what arrives, so that writes are ordered by when they reached this machine rather than by
    // when the watcher came to them.
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_TIMESTAMPNS, &yes, sizeof yes);
    auto connection = std::make_unique<Connection>(
        Connection{.socket = socket, .peer = address, .address = address, .deadline = Clock::now() + kHeadTime});
    connection->idle = _idle.insert(_idle.end(), socket);
    // Edge-triggered, since the head is only peeked at and stays readable until it is all there.
    epoll_event arrival{.events = EPOLLIN | EPOLLRDHUP | EPOLLET, .data = {.fd = socket}};
    epoll_ctl(_poll, EPOLL_CTL_ADD, socket, &arrival);
    Connection& accepted = *_connections.emplace(socket, std::move(connection)).first->second;
    // The head may be there already.
    Peek(accepted);
  }
}

void Connections::Continue(Connection& connection) {
  switch (connection.stage) {
    case Connection::Stage::kHead:
      return Peek(connection);
    case Connection::Stage::kBody:
      return ReadBody(connection);
    case Connection::Stage::kReplying:
      return connection.isHeld ? Close(connection) : Write(connection);
    case Connection::Stage::kLingering:
      return Linger(connection);
    case Connection::Stage::kServing:
      return;
  }
}

void Connections::Peek(Connection& connection) {
  const std::span<char> head(_received.data(), kMaxHeadBytes);
  const ssize_t size = recv(connection.socket, head.data(), head.size(), MSG_PEEK);
  if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
  if (size <= 0) return Close(connection);
  if (connection.idle) {
    _idle.erase(*connection.idle);
    connection.idle.reset();
  }
  const std::string_view arrived(head.data(), static_cast<std::size_t>(size));
  const std::optional<std::size_t> length = HeadLength(arrived);
  if (!length) {
    if (arrived.size() == head.size()) {
      Refuse(connection, {ErrorCode::kInvalidParameters, "the head is too large", 431});
    }
    return;
  }
  const std::size_t headSize = *length;
  [[maybe_unused]] const ssize_t taken =
      ReceiveStamped(connection.socket, head.subspan(0, headSize), connection.lastByteAt);
  try {
    connection.head = ParseHead(arrived.substr(0, headSize));
  } catch (const ScriptError& error) {
    return Refuse(connection, error);
  }
  if (!_proxy.empty() && connection.peer == _proxy) {
    const std::optional<std::string> client = ForwardedClient(connection.head);
    // Refused last, since a refusal may close the connection.
    if (client && !CountAs(connection, *client)) return Refuse(connection, Busy());
  }
  connection.allowance = std::make_shared<Allowance>(*_held, connection.address);
  if (!connection.allowance->Take(headSize)) return Refuse(connection, Busy());
  BeginBody(connection);
}

bool Connections::CountAs(Connection& connection, const std::string& client) {
  if (client == connection.address) return true;
  if (--_connectionsOf[connection.address] == 0) _connectionsOf.erase(connection.address);
  connection.address = client;
  return ++_connectionsOf[client] <= kConnectionsPerAddress;
}

void Connections::BeginBody(Connection& connection) {
  const RequestHead& head = connection.head;
  try {
    connection.limit = _bodyLimit(head);
    const std::optional<std::string_view> encoding = head.Header("transfer-encoding");
    const std::optional<std::string_view> length = head.Header("content-length");
    // Two lengths that differ would leave it to chance where the body ends.
    if (std::ranges::any_of(head.headers, [&](const auto& header) {
          return header.first == "content-length" && header.second != *length;
        })) {
      throw ScriptError(ErrorCode::kInvalidParameters, "the field Content-Length is given twice, differently", 400);
    }
    if (encoding) {
      if (length || !EqualsInAnyCase(*encoding, "chunked")) {
        throw ScriptError(ErrorCode::kInvalidParameters, "only a chunked body or a Content-Length is taken", 400);
      }
      connection.chunked.emplace();
    } else if (length) {
      std::size_t declared = 0;
      const auto [end, error] = std::from_chars(length->data(), length->data() + length->size(), declared);
      if (error != std::errc() || end != length->data() + length->size()) {
        throw ScriptError(ErrorCode::kInvalidParameters, "the field Content-Length is malformed", 400);
      }
      connection.declared = declared;
    } else {
      connection.declared = 0;
    }
    if (connection.declared > connection.limit) {
      throw ScriptError(ErrorCode::kInvalidParameters, "the body is too large for this script", kPayloadTooLarge);
    }
  } catch (const ScriptError& error) {
    return Refuse(connection, error);
  }
  if (EqualsInAnyCase(head.Header("expect").value_or(""), "100-continue") && connection.declared != 0) {
    constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
    [[maybe_unused]] const ssize_t sent =
        send(connection.socket, kContinue.data(), kContinue.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  }
  // Only address space until the bytes arrive.
  if (connection.declared) connection.body.reserve(*connection.declared);
  connection.stage = Connection::Stage::kBody;
  connection.started = Clock::now();
  connection.deadline = connection.started + kBodyGrace;
  epoll_event reading{.events = EPOLLIN | EPOLLRDHUP, .data = {.fd = connection.socket}};
  epoll_ctl(_poll, EPOLL_CTL_MOD, connection.socket, &reading);
  ReadBody(connection);
}

void Connections::ReadBody(Connection& connection) {
  const std::span<char> piece(_received.data(), kPiece);
  const auto isComplete = [&] {
    return connection.chunked ? connection.chunked->IsComplete() : connection.body.size() == connection.declared;
  };
  // A body whose last byte is here is read to its end in this pass, so that it is taken before the writes that
  // arrived after it.
  const auto hasArrivedWhole = [&] {
    int waiting = 0;
    return connection.declared && ioctl(connection.socket, FIONREAD, &waiting) == 0 &&
           static_cast<std::size_t>(std::max(waiting, 0)) >= *connection.declared - connection.body.size();
  };
  for (int read = 0; !isComplete() && (read < kBodyPiecesAtATime || hasArrivedWhole()); ++read) {
    const std::size_t wanted =
        connection.declared ? std::min(piece.size(), *connection.declared - connection.body.size()) : piece.size();
    const ssize_t size = ReceiveStamped(connection.socket, piece.subspan(0, wanted), connection.lastByteAt);
    if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (size <= 0) return Close(connection);
    const auto bytes = static_cast<std::size_t>(size);
    if (!connection.allowance->Take(bytes)) return Refuse(connection, Busy());
    connection.received += bytes;
    try {
      if (connection.chunked) {
        connection.chunked->Take({piece.data(), bytes}, connection.body);
      } else {
        connection.body.append(piece.data(), bytes);
      }
      if (connection.body.size() > connection.limit) {
        throw ScriptError(ErrorCode::kInvalidParameters, "the body is too large for this script", kPayloadTooLarge);
      }
    } catch (const ScriptError& error) {
      return Refuse(connection, error);
    }
    connection.deadline = AtRate(connection.started, kBodyGrace, connection.received, kBodyBytesPerSecond);
  }
  if (isComplete()) Submit(connection);
}

void Connections::Submit(Connection& connection) {
  if (connection.head.method == "GET" || connection.head.method == "HEAD") {
    // A file that answers it needs a descriptor beside the connection's.
    if (AreDescriptorsTaken() && !CloseLongestIdle()) return Refuse(connection, Busy());
    connection.mayHoldFile = true;
    ++_fileDescriptors;
  }
  connection.stage = Connection::Stage::kServing;
  epoll_ctl(_poll, EPOLL_CTL_DEL, connection.socket, nullptr);
  const int socket = connection.socket;
  const std::shared_ptr<Allowance> allowance = connection.allowance;
  const std::size_t lane = !_writes || !_writes(connection.head) ? kOthers
                           : connection.received > kSmallBody    ? kLargeWrites
                                                                 : kSmallWrites;
  Job job{.socket = socket,
          .address = connection.address,
          .lane = lane,
          .request = {.head = std::move(connection.head),
                      .body = std::move(connection.body),
                      .client = connection.address,
                      .isAbandoned =
                          [this, socket] {
                            pollfd hangUp{.fd = socket, .events = POLLRDHUP};
                            return poll(&hangUp, 1, kHangUpPollMs) != 0 || _stopping;
                          },
                      .holdMore = [allowance](std::size_t bytes) { return allowance->Take(bytes); },
                      .arrived = connection.lastByteAt},
          .queued = Clock::now(),
          .allowance = allowance};
  if (lane != kOthers) {
    job.isPlaced = std::make_shared<std::atomic<bool>>(false);
    _arriving.push_back(std::move(job));
    return;
  }
  const std::scoped_lock lock(_mutex);
  job.id = ++_lastJob;
  job.request.later = [this, id = job.id](Later later) { return WaitLater(id, std::move(later)); };
  Enqueue(std::move(job));
}

void Connections::Settle(Clock::time_point settled) {
  if (_arriving.empty()) return;
  std::ranges::sort(_arriving, {}, [](const Job& job) { return job.request.arrived; });
  const auto unsettled =
      std::ranges::find_if(_arriving, [&](const Job& job) { return job.request.arrived >= settled; });
  if (unsettled == _arriving.begin()) return;
  {
    const std::scoped_lock lock(_mutex);
    std::move(_arriving.begin(), unsettled, std::back_inserter(_toOrder));
  }
  _arriving.erase(_arriving.begin(), unsettled);
  _orderToDo.notify_one();
}

void Connections::Refuse(Connection& connection, const ScriptError& error) {
  Answer(connection, Compose(Reply::Error(error), connection.head));
}

void Connections::Answer(Connection& connection, Outgoing reply) {
  if (reply.isDropped) return Close(connection);
  // What a refused body had brought is no longer counted once the reply goes out, so it must not stay either.
  Release(connection.body);
  connection.chunked.reset();
  // A script's long reply goes out from a file of its own too.
  if (reply.file && !connection.mayHoldFile) {
    connection.mayHoldFile = true;
    ++_fileDescriptors;
  }
  connection.reply = std::move(reply);
  connection.sent = 0;
  connection.taken = 0;
  connection.started = Clock::now();
  connection.takenAt = connection.started;
  connection.paces.clear();
  if (connection.reply.room) connection.paces.emplace_back(connection.started, 0);
  connection.deadline = connection.started + kReplyGrace;
  connection.stage = Connection::Stage::kReplying;
  const int yes = 1;
  setsockopt(connection.socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  // Not waiting for a hang-up: a client that has shut its sending side still reads, and the hang-up would stay
  // signalled until the reply has gone; one that has gone altogether makes the next send fail.
  epoll_event writing{.events = EPOLLOUT, .data = {.fd = connection.socket}};
  if (epoll_ctl(_poll, EPOLL_CTL_MOD, connection.socket, &writing) != 0) {
    epoll_ctl(_poll, EPOLL_CTL_ADD, connection.socket, &writing);
  }
  Write(connection);
}

void Connections::Write(Connection& connection) {
  Outgoing& reply = connection.reply;
  for (int written = 0; written < kPiecesAtATime; ++written) {
    ssize_t sent = 0;
    if (connection.sent < reply.bytes.size()) {
      const std::string_view next = std::string_view(reply.bytes).substr(connection.sent);
      sent = send(connection.socket, next.data(), next.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    } else if (const std::size_t fileSent = connection.sent - reply.bytes.size(); fileSent < reply.length) {
      const std::size_t half = reply.length / 2;
      const bool mayHold = reply.holdsBack && fileSent <= half;
      if (mayHold && fileSent == half && reply.holdsBack()) return Hold(connection);
      const std::size_t most = mayHold && fileSent < half ? half - fileSent : reply.length - fileSent;
      // Without a copy of the watcher's own, so that many readers cost it little more than their calls.
      sent = reply.file->SendTo(connection.socket, reply.offset + fileSent, std::min(kPiece, most));
    } else {
      break;
    }
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      connection.deadline = ReplyDeadline(connection);
      return;
    }
    if (sent <= 0) return Close(connection);
    connection.sent += static_cast<std::size_t>(sent);
  }
  connection.deadline = ReplyDeadline(connection);
  if (connection.sent < reply.bytes.size() + reply.length) return;

  shutdown(connection.socket, SHUT_WR);
  connection.stage = Connection::Stage::kLingering;
  connection.deadline = Clock::now() + kLingerTime;
  connection.reply = {};
  connection.allowance.reset();
  epoll_event reading{.events = EPOLLIN | EPOLLRDHUP, .data = {.fd = connection.socket}};
  epoll_ctl(_poll, EPOLL_CTL_MOD, connection.socket, &reading);
}

std::size_t Connections::TakenOf(const Connection& connection) {
  int waiting = 0;
  if (ioctl(connection.socket, SIOCOUTQ, &waiting) != 0) waiting = 0;
  return connection.sent - std::min(connection.sent, static_cast<std::size_t>(std::max(waiting, 0)));
}

Clock::time_point Connections::ReplyDeadline(Connection& connection) {
  if (!connection.reply.isLong) return AtRate(connection.started, kReplyGrace, connection.sent, kReplyBytesPerSecond);
  // A reader gets no time for the buffers that its first bytes filled.
  const std::size_t taken = TakenOf(connection);
  if (taken >= connection.taken + kStalledBytes) {
    connection.taken = taken;
    connection.takenAt = Clock::now();
  }
  return connection.takenAt + kLongReplyStall;
}

void Connections::MakeRoom(Clock::time_point now) {
  std::unordered_map<ReplyRoom*, std::size_t> wanted;
  std::vector<std::pair<double, Connection*>> behind;
  for (const auto& [socket, connection] : _connections) {
    std::deque<std::pair<Clock::time_point, std::size_t>>& paces = connection->paces;
    if (connection->stage != Connection::Stage::kReplying || !connection->reply.room || paces.empty()) continue;
    const bool isMarkDue = now - paces.back().first >= kPaceStep;
    // The newest mark that is a window old, and none older.
    while (paces.size() > 1 && paces[1].first <= now - kPaceWindow) paces.pop_front();
    const bool isJudged = paces.front().first <= now - kPaceWindow;
    if (!isMarkDue && !isJudged) continue;
    const auto [room, isFirst] = wanted.try_emplace(connection->reply.room, 0);
    if (isFirst) room->second = room->first->Wanted();
    if (!isMarkDue && room->second == 0) continue;
    const std::size_t taken = TakenOf(*connection);
    if (isMarkDue) paces.emplace_back(now, taken);
    if (!isJudged || room->second == 0) continue;
    const double seconds = std::chrono::duration<double>(now - paces.front().first).count();
    const double pace = static_cast<double>(taken - paces.front().second) / seconds;
    if (pace < kRoomFloor) behind.emplace_back(pace, connection.get());
  }
  std::ranges::sort(behind, {}, &std::pair<double, Connection*>::first);
  for (const auto& [pace, connection] : behind) {
    std::size_t& left = wanted.at(connection->reply.room);
    if (left == 0) continue;
    left -= std::min(left, connection->reply.length);
    connection->reply.room->LetGo(connection->address);
    connection->isLetGo = true;
  }
}

void Connections::Hold(Connection& connection) {
  connection.isHeld = true;
  // Nothing but an error wakes it meanwhile.
  epoll_event nothing{.events = 0, .data = {.fd = connection.socket}};
  epoll_ctl(_poll, EPOLL_CTL_MOD, connection.socket, &nothing);
}

void Connections::ResumeHeld() {
  std::vector<int> resumed;
  for (auto& [socket, connection] : _connections) {
    if (!connection->isHeld) continue;
    connection->started = Clock::now();
    connection->deadline = connection->started + kReplyGrace;
    if (!connection->reply.holdsBack()) resumed.push_back(socket);
  }
  for (const int socket : resumed) {
    Connection& connection = *_connections.at(socket);
    connection.isHeld = false;
    connection.reply.holdsBack = nullptr;
    epoll_event writing{.events = EPOLLOUT, .data = {.fd = socket}};
    epoll_ctl(_poll, EPOLL_CTL_MOD, socket, &writing);
    Write(connection);
  }
}

void Connections::Linger(Connection& connection) {
  const std::span<char> piece(_received.data(), kPiece);
  for (int read = 0; read < kPiecesAtATime; ++read) {
    const ssize_t size = recv(connection.socket, piece.data(), piece.size(), 0);
    if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (size <= 0) return Close(connection);
  }
}

void Connections::Close(Connection& connection) {
  const int socket = connection.socket;
  epoll_ctl(_poll, EPOLL_CTL_DEL, socket, nullptr);
  if (connection.idle) _idle.erase(*connection.idle);
  if (connection.mayHoldFile) --_fileDescriptors;
  if (--_connectionsOf[connection.address] == 0) _connectionsOf.erase(connection.address);
  close(socket);
  _connections.erase(socket);
}

bool Connections::CloseLongestIdle() {
  if (_idle.empty()) return false;
  Close(*_connections.at(_idle.front()));
  return true;
}

bool Connections::AreDescriptorsTaken() const { return _connections.size() + _fileDescriptors >= _mostConnections; }

void Connections::DropLate() {
  ResumeHeld();
  const Clock::time_point now = Clock::now();
  MakeRoom(now);
  std::vector<int> late;
  for (const auto& [socket, connection] : _connections) {
    // A reader takes a long reply out of the system's buffers without waking the watcher: looked at again before it
    // is let go.
    const bool isLong = connection->stage == Connection::Stage::kReplying && connection->reply.isLong;
    if (isLong && !connection->isHeld && connection->deadline < now) connection->deadline = ReplyDeadline(*connection);
    if (connection->isLetGo || (connection->stage != Connection::Stage::kServing && connection->deadline < now)) {
      late.push_back(socket);
    }
  }
  for (const int socket : late) {
    Connection& connection = *_connections.at(socket);
    // A reader that fell behind is reset, so that what the system still holds for it goes at once too.
    if (connection.stage == Connection::Stage::kReplying) {
      const linger abrupt{.l_onoff = 1, .l_linger = 0};
      setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    }
    Close(connection);
  }

  std::vector<Job> expired;
  std::vector<GivenUp> givenUp;
  std::vector<std::function<void()>> lookAgain;
  {
    const std::scoped_lock lock(_mutex);
    expired = TakeExpired();
    givenUp = TakeGivenUp(lookAgain);
  }
  for (Job& job : expired) {
    if (const auto found = _connections.find(job.socket); found != _connections.end()) {
      Answer(*found->second, Compose(Reply::Error(Busy()), job.request.head));
    }
  }
  for (GivenUp& waited : givenUp) {
    waited.later.giveUp();
    const auto found = _connections.find(waited.job.socket);
    if (found == _connections.end()) continue;
    if (waited.isGone) {
      Close(*found->second);
    } else {
      Answer(*found->second, Compose(Reply::Error(Busy()), waited.job.request.head));
    }
  }
  for (const std::function<void()>& look : lookAgain) look();
}

void Connections::TakeAnswers() {
  std::vector<Answered> answered;
  {
    const std::scoped_lock lock(_mutex);
    answered.swap(_answered);
  }
  for (Answered& answer : answered) {
    if (const auto found = _connections.find(answer.socket); found != _connections.end()) {
      Answer(*found->second, std::move(answer.reply));
    }
  }
}

// The orderer's side.

void Connections::Order() {
  std::unique_lock lock(_mutex);
  while (true) {
    _orderToDo.wait(lock, [this] { return _stopping || !_toOrder.empty(); });
    if (_stopping) return;
    std::deque<Job> proving;
    proving.swap(_toOrder);
    lock.unlock();
    for (Job& job : proving) {
      try {
        if (_playerOf) job.request.player = _playerOf(job.request);
      } catch (const std::exception&) {
        // A write that proves nothing here is taken as one of no player; its script checks its caller again.
        job.request.player.clear();
      }
    }
    lock.lock();
    for (Job& job : proving) Admit(std::move(job));
  }
}

// The pool's side.

void Connections::Admit(Job job) {
  const std::string player = job.request.player;
  if (player.empty()) return Enqueue(std::move(job));
  job.request.placed = PlacedHook(player, job.isPlaced);
  const auto [found, isAhead] = _players.try_emplace(player);
  if (isAhead) return Enqueue(std::move(job));
  std::deque<Job>& held = found->second.held;
  const auto after = std::ranges::upper_bound(held, job.request.arrived, {},
                                              [](const Job& waiting) { return waiting.request.arrived; });
  held.insert(after, std::move(job));
}

void Connections::LetNextOf(const std::string& player) {
  const auto found = _players.find(player);
  if (found == _players.end()) return;
  std::deque<Job>& held = found->second.held;
  if (held.empty()) {
    _players.erase(found);
    return;
  }
  Job next = std::move(held.front());
  held.pop_front();
  Enqueue(std::move(next));
}

std::function<void()> Connections::PlacedHook(const std::string& player,
                                              const std::shared_ptr<std::atomic<bool>>& isPlaced) {
  return [this, player, isPlaced] {
    if (isPlaced->exchange(true)) return;
    const std::scoped_lock lock(_mutex);
    LetNextOf(player);
  };
}

void Connections::Enqueue(Job job) {
  const std::string address = job.address;
  Queue& queue = _queues[address];
  queue.lanes[job.lane].ready.push_back(std::move(job));
  ++_readyJobs;
  GiveTurn(address, queue);
  if (_readyJobs > _idleThreads && _threads.size() < kMostThreads) _threads.emplace_back([this] { Work(); });
  _workToDo.notify_one();
}

void Connections::GiveTurn(const std::string& address, Queue& queue) {
  for (std::size_t index = 0; index < kLanes; ++index) {
    Queue::Lane& lane = queue.lanes[index];
    if (lane.hasTurn || lane.ready.empty() || queue.served >= kServedPerAddress) continue;
    lane.hasTurn = true;
    _turns[index].push_back(address);
  }
}

bool Connections::MayTake(std::size_t lane) const {
  if (_turns[lane].empty()) return false;
  if (lane == kOthers) return true;
  const std::size_t writers = _serving[kSmallWrites] + _serving[kLargeWrites];
  return writers < kMostWriters && (lane == kSmallWrites || _serving[kLargeWrites] < kMostLargeWriters);
}

bool Connections::HasWork() const { return MayTake(kOthers) || MayTake(kSmallWrites) || MayTake(kLargeWrites); }

std::vector<Connections::Job> Connections::TakeExpired() {
  std::vector<Job> expired;
  const Clock::time_point oldest = Clock::now() - kTurnTime;
  for (auto& [player, writes] : _players) {
    while (!writes.held.empty() && writes.held.front().queued < oldest) {
      expired.push_back(std::move(writes.held.front()));
      writes.held.pop_front();
    }
  }
  std::vector<std::string> letGo;
  for (auto& [address, queue] : _queues) {
    for (Queue::Lane& lane : queue.lanes) {
      while (!lane.ready.empty() && lane.ready.front().queued < oldest) {
        Job& job = lane.ready.front();
        if (job.isPlaced && !job.request.player.empty() && !job.isPlaced->exchange(true)) {
          letGo.push_back(job.request.player);
        }
        expired.push_back(std::move(job));
        lane.ready.pop_front();
        --_readyJobs;
      }
    }
  }
  // Turned away, they let the next write of their player go.
  for (const std::string& player : letGo) LetNextOf(player);
  std::erase_if(_queues, [](const auto& entry) { return entry.second.IsEmpty() && entry.second.served == 0; });
  for (std::size_t lane = 0; lane < kLanes; ++lane) {
    std::erase_if(_turns[lane], [&](const std::string& address) {
      const auto found = _queues.find(address);
      if (found != _queues.end() && !found->second.lanes[lane].ready.empty()) return false;
      if (found != _queues.end()) found->second.lanes[lane].hasTurn = false;
      return true;
    });
  }
  return expired;
}

std::vector<Connections::GivenUp> Connections::TakeGivenUp(std::vector<std::function<void()>>& lookAgain) {
  std::vector<pollfd> sockets;
  std::vector<std::uint64_t> ids;
  for (const auto& [id, waiting] : _waiting) {
    if (!waiting.job) continue;
    sockets.push_back({.fd = waiting.job->socket, .events = POLLRDHUP});
    ids.push_back(id);
    if (waiting.later.lookAgain) lookAgain.push_back(waiting.later.lookAgain);
  }
  if (sockets.empty() || poll(sockets.data(), sockets.size(), 0) < 0) {
    for (pollfd& socket : sockets) socket.revents = 0;
  }
  const Clock::time_point now = Clock::now();
  std::vector<GivenUp> givenUp;
  for (std::size_t at = 0; at < ids.size(); ++at) {
    const auto found = _waiting.find(ids[at]);
    const bool isGone = sockets[at].revents != 0;
    if (!isGone && now < found->second.later.until) continue;
    givenUp.push_back({std::move(*found->second.job), std::move(found->second.later), isGone});
    _waiting.erase(found);
  }
  return givenUp;
}

std::function<void()> Connections::WaitLater(std::uint64_t id, Later later) {
  const std::scoped_lock lock(_mutex);
  _waiting.insert_or_assign(id, Waiting{.later = std::move(later)});
  return [this, id] { GoOn(id); };
}

void Connections::GoOn(std::uint64_t id) {
  const std::scoped_lock lock(_mutex);
  const auto found = _waiting.find(id);
  if (found == _waiting.end()) return;
  if (!found->second.job || _stopping) {
    found->second.mayGo = true;
    return;
  }
  Job job = std::move(*found->second.job);
  job.go = std::move(found->second.later.go);
  _waiting.erase(found);
  job.queued = Clock::now();
  Enqueue(std::move(job));
}

void Connections::KeepWaiting(Job job) {
  const auto found = _waiting.find(job.id);
  if (!found->second.mayGo || _stopping) {
    found->second.job = std::move(job);
    return;
  }
  job.go = std::move(found->second.later.go);
  _waiting.erase(found);
  job.queued = Clock::now();
  Enqueue(std::move(job));
}

void Connections::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    ++_idleThreads;
    _workToDo.wait(lock, [this] { return _stopping || HasWork(); });
    --_idleThreads;
    if (_stopping) return;
    // A large write while writes have room, then a small one, since the others find threads beside them anyway; and
    // in each lane one job of each address in turn, so that one address's many requests do not stand in front of
    // everyone else's.
    const std::size_t taken = MayTake(kLargeWrites) ? kLargeWrites : MayTake(kSmallWrites) ? kSmallWrites : kOthers;
    std::deque<std::string>& turns = _turns[taken];
    const std::string address = std::move(turns.front());
    turns.pop_front();
    Queue& queue = _queues.at(address);
    Queue::Lane& lane = queue.lanes[taken];
    lane.hasTurn = false;
    Job job = std::move(lane.ready.front());
    lane.ready.pop_front();
    --_readyJobs;
    ++_serving[taken];
    ++queue.served;
    GiveTurn(address, queue);
    lock.unlock();

    Outgoing reply;
    // Whether it waits without a thread, as its serve or what went on with it said. Meanwhile it keeps what it holds.
    bool waits = false;
    const auto isWaiting = [&] {
      const std::scoped_lock waiting(_mutex);
      const auto found = _waiting.find(job.id);
      return found != _waiting.end() && !found->second.job;
    };
    try {
      const std::function<std::optional<Reply>()> go = std::exchange(job.go, nullptr);
      std::optional<Reply> answer = go ? go() : _serve(job.request);
      waits = isWaiting();
      if (!waits) {
        Release(job.request.body);
        job.allowance->GiveBack();
        if (answer) job.allowance->Force(answer->body.size());
        reply = Compose(std::move(answer), job.request.head);
      }
    } catch (const std::exception& error) {
      LogLine(fmt::format("server: {}", error.what()));
      reply = {.isDropped = true};
      std::optional<Waiting> unwaited;
      if (isWaiting()) {
        const std::scoped_lock waiting(_mutex);
        unwaited = std::move(_waiting.at(job.id));
        _waiting.erase(job.id);
      }
      if (unwaited) unwaited->later.giveUp();
    }
    if (!waits) {
      // A write that never took its place, as one refused before it, lets the next of its player go now.
      if (job.request.placed) job.request.placed();
      job.request = {};
    }

    lock.lock();
    --_serving[taken];
    // A write that waited for a thread may go.
    if (taken != kOthers && (MayTake(kSmallWrites) || MayTake(kLargeWrites))) _workToDo.notify_one();
    // Gone when the connections are closing.
    if (const auto after = _queues.find(address); after != _queues.end()) {
      --after->second.served;
      GiveTurn(address, after->second);
      if (after->second.IsEmpty() && after->second.served == 0) _queues.erase(after);
    }
    if (waits) {
      KeepWaiting(std::move(job));
      continue;
    }
    _answered.push_back({job.socket, std::move(reply)});
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(_wake, &one, sizeof one);
  }
}

}  // namespace localserver
