#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "localserver/HttpParsing.h"
#include "localserver/Request.h"

namespace localserver {

/// A request whose head and body have arrived, as a thread of the pool gets it.
struct Incoming {
  RequestHead head;
  std::string body;
  /// The client's IP address: the peer's, or the one that the proxy names.
  std::string client;
  /// Waits a moment; true when the client has hung up or the connections are closing.
  std::function<bool()> isAbandoned;
  /// Counts more of the server's memory against the request until it is answered; false when there is no room.
  std::function<bool(std::size_t bytes)> holdMore;
  /// When its last byte reached this machine, which orders one player's writes.
  std::chrono::steady_clock::time_point arrived;
  /// The player whose writes this one must follow, once it has proven to come from that player; empty for none.
  std::string player;
  /// Says that the write has taken its place in the writers' line, so that the player's next write may go to a thread.
  /// Called at most once that matters; the pool calls it too once the request is answered.
  std::function<void()> placed;
  /// Lets it wait without its thread for what others hold: see `Later`.
  std::function<std::function<void()>(Later later)> later;
};

/// Accepts connections on a port and speaks HTTP on them, one request to a connection, without holding a thread for
/// any of them: one watcher reads each request and writes each reply as its socket allows, and only a request that
/// has arrived whole goes to a thread of the pool. What one address may hold is limited and every byte held is
/// counted, so that a few clients, however many connections they open and however slowly they send or read, hold up
/// only themselves.
class Connections {
 public:
  /// Answers a request; giving no reply drops the connection. Called on several threads at once.
  using Serve = std::function<std::optional<Reply>(Incoming& request)>;
  /// The largest body that the request may have.
  using BodyLimit = std::function<std::size_t(const RequestHead& head)>;
  /// Whether the request writes. Writes may wait long for the writers' turn, and do once they come faster than the
  /// database takes them: together they hold at most three quarters of the threads, so that reads always find one,
  /// and those whose body is large, which wait behind the small ones, at most half, so that small writes find one too.
  using Writes = std::function<bool(const RequestHead& head)>;
  /// The player that a write has proven to come from, or nothing: asked of each write in the order in which writes
  /// arrived, before it waits for a thread, on a thread of its own.
  using PlayerOf = std::function<std::string(const Incoming& request)>;

  /// Port 0 takes a free one. The connections of `proxy` are counted by the client that their request names in
  /// "X-Forwarded-For". Throws when the port cannot be had. Given a socket that already listens, it accepts on a copy
  /// of that one instead, and the caller still closes its own.
  Connections(const std::string& host, int port, std::string proxy, Serve serve, BodyLimit bodyLimit, Writes writes,
              PlayerOf playerOf, int listeningSocket = -1);
  /// Stops accepting, waits for the requests being answered and drops every connection.
  ~Connections();
  Connections(const Connections&) = delete;
  Connections& operator=(const Connections&) = delete;

  int Port() const { return _port; }

  /// A reply as it goes out: its head and any text, then any part of a file.
  struct Outgoing {
    std::string bytes;
    std::shared_ptr<const HostedFile> file;
    std::size_t offset = 0;
    std::size_t length = 0;
    bool isDropped = false;
    /// A script's reply too long to go out in one piece: it must go at a phone's rate, counted by what the client
    /// has taken of it rather than by what waits for it in the system's buffers.
    bool isLong = false;
    /// While this is true, the file goes no further than its half.
    std::function<bool()> holdsBack;
    /// Where a script's long reply holds room while it goes out, which its reader gives up when it is far too slow.
    ReplyRoom* room = nullptr;
  };

 private:
  struct Connection;
  class HeldBytes;
  class Allowance;
  struct Job {
    /// Its own among all jobs, by which it waits.
    std::uint64_t id = 0;
    int socket = -1;
    std::string address;
    /// Which of its address's lanes it waits in.
    std::size_t lane = 0;
    Incoming request;
    std::chrono::steady_clock::time_point queued;
    std::shared_ptr<Allowance> allowance;
    /// What goes on with it once it has waited without a thread; unset, it is served.
    std::function<std::optional<Reply>()> go;
    /// Whether the player's next write may go: set once it has taken its place among the writers, or is done.
    std::shared_ptr<std::atomic<bool>> isPlaced;
  };
  /// A job that waits without a thread for what its serve said.
  struct Waiting {
    Later later;
    /// Once its serve has returned.
    std::optional<Job> job;
    /// It may go on, as it was told before its serve had returned.
    bool mayGo = false;
  };
  /// The writes of one player that wait for the one before them to take its place in the writers' line, in the order
  /// in which they arrived. Whatever a lane's turns, a player's writes reach the line in that order.
  struct PlayerWrites {
    std::deque<Job> held;
  };
  struct Answered {
    int socket = -1;
    Outgoing reply;
  };
  /// The lanes of jobs, each with its own share of the threads: reads and all that does not write, small writes, and
  /// writes of a large body.
  static constexpr std::size_t kOthers = 0;
  static constexpr std::size_t kSmallWrites = 1;
  static constexpr std::size_t kLargeWrites = 2;
  static constexpr std::size_t kLanes = 3;
  /// The jobs of one address, in their lanes.
  struct Queue {
    struct Lane {
      std::deque<Job> ready;
      bool hasTurn = false;
    };
    std::array<Lane, kLanes> lanes;
    std::size_t served = 0;

    bool IsEmpty() const {
      return std::ranges::all_of(lanes, [](const Lane& lane) { return lane.ready.empty(); });
    }
  };

  // The watcher's side; only its thread touches these.
  void Watch();
  /// Whether there is anything for the watcher's rounds to look after: connections, whose deadlines it keeps, or jobs
  /// on their way, which may expire or give up. With none, an idle server lets the machine sleep until something
  /// comes: a connection, or an answer through the wake.
  bool HasTimedWork();
  void Accept();
  /// Goes on with what the connection is doing, as far as its socket allows.
  void Continue(Connection& connection);
  void Peek(Connection& connection);
  void BeginBody(Connection& connection);
  void ReadBody(Connection& connection);
  void Submit(Connection& connection);
  /// Hands the writes that arrived before `settled` to the orderer, earliest first; the rest wait for the next pass.
  void Settle(std::chrono::steady_clock::time_point settled);
  void Refuse(Connection& connection, const ScriptError& error);
  void Answer(Connection& connection, Outgoing reply);
  void Write(Connection& connection);
  /// When the reply must have gone, by what the client has taken of it so far.
  static std::chrono::steady_clock::time_point ReplyDeadline(Connection& connection);
  /// What the client has taken of its reply: what is still in the system's buffers for it has not been taken.
  static std::size_t TakenOf(const Connection& connection);
  /// The readers of long replies that give up their room to the replies that wait for it: those whose pace has
  /// fallen below the floor, the slowest first, as many as the waiters need.
  void MakeRoom(std::chrono::steady_clock::time_point now);
  /// Stops writing a reply whose rest is held back, until the sweep finds it free again.
  void Hold(Connection& connection);
  void ResumeHeld();
  void Linger(Connection& connection);
  /// Counts a connection of the proxy as its client's; false when the client has more than its share.
  bool CountAs(Connection& connection, const std::string& client);
  void Close(Connection& connection);
  /// False when every connection has sent something.
  bool CloseLongestIdle();
  /// Whether the connections and the files that their replies may send take all the descriptors that they may have.
  bool AreDescriptorsTaken() const;
  void DropLate();
  void TakeAnswers();

  // The orderer's side.
  void Order();

  // The pool's side, under `_mutex`.
  /// A write goes to its lane unless an earlier write of its player has not yet taken its place.
  void Admit(Job job);
  /// The player's write ahead has taken its place: the next one goes to its lane.
  void LetNextOf(const std::string& player);
  std::function<void()> PlacedHook(const std::string& player, const std::shared_ptr<std::atomic<bool>>& isPlaced);
  void Enqueue(Job job);
  void GiveTurn(const std::string& address, Queue& queue);
  /// Whether a thread may take a job of the lane now: one that does not write, or a write while writes hold less than
  /// their share of the threads.
  bool MayTake(std::size_t lane) const;
  bool HasWork() const;
  void Work();
  /// What `Incoming::later` does for the job: its serve returns without a reply, and it waits.
  std::function<void()> WaitLater(std::uint64_t id, Later later);
  void GoOn(std::uint64_t id);
  /// Keeps a job whose serve has returned while it waits; or, when it may go on already, lets it.
  void KeepWaiting(Job job);
  struct GivenUp {
    Job job;
    Later later;
    bool isGone = false;
  };
  /// The waiting jobs whose time has come or whose client has gone, out of the waiting, and the calls that look again
  /// for what the others wait for.
  std::vector<GivenUp> TakeGivenUp(std::vector<std::function<void()>>& lookAgain);
  std::vector<Job> TakeExpired();

  Serve _serve;
  BodyLimit _bodyLimit;
  Writes _writes;
  PlayerOf _playerOf;
  std::string _proxy;
  int _listener = -1;
  int _port = 0;
  int _poll = -1;
  int _wake = -1;
  /// What the connections may hold of descriptors together: their sockets, and the files that replies send.
  std::size_t _mostConnections = 0;
  /// Descriptors kept for the files that replies may send: one for each request that a file may answer.
  std::size_t _fileDescriptors = 0;
  std::atomic<bool> _stopping = false;
  std::unique_ptr<HeldBytes> _held;

  std::unordered_map<int, std::unique_ptr<Connection>> _connections;
  std::unordered_map<std::string, std::size_t> _connectionsOf;
  /// Connections that have sent nothing yet, the oldest first.
  std::list<int> _idle;
  /// What the watcher reads into before it keeps it: a head that it peeks at, or a piece of a body. One for the
  /// watcher alone, rather than one for every thread of the process, as a `thread_local` would be.
  std::vector<char> _received;
  /// Writes read whole that may yet have to let one that arrived before them, read later in the pass, go first.
  std::vector<Job> _arriving;
  std::thread _watcher;

  std::mutex _mutex;
  std::condition_variable _workToDo;
  std::unordered_map<std::string, Queue> _queues;
  /// Addresses whose next job of each lane may be served, in turn.
  std::array<std::deque<std::string>, kLanes> _turns;
  /// Threads that serve a job of each lane.
  std::array<std::size_t, kLanes> _serving{};
  std::vector<Answered> _answered;
  /// Writes in the order of their arrival, for the orderer to prove whose they are.
  std::deque<Job> _toOrder;
  std::condition_variable _orderToDo;
  /// Players with a write in a lane or on a thread that has not yet taken its place, and those behind it.
  std::unordered_map<std::string, PlayerWrites> _players;
  std::thread _orderer;
  std::vector<std::thread> _threads;
  std::size_t _idleThreads = 0;
  std::size_t _readyJobs = 0;
  std::unordered_map<std::uint64_t, Waiting> _waiting;
  std::uint64_t _lastJob = 0;
};

}  // namespace localserver
