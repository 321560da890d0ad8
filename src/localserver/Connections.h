#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace localserver {

/// Accepts connections on a port and holds each one, without a thread, until the head of its request has arrived;
/// only then does a thread of a pool serve it. What one address may hold at once is limited, so that one client,
/// however many connections it opens and however slowly it sends or reads, holds up only itself.
class Connections {
 public:
  /// Reads the request from the connection and answers it, for the client at the address. Called on several threads
  /// at once; the socket is closed afterwards.
  using Serve = std::function<void(int socket, const std::string& client)>;

  /// Port 0 takes a free one. The connections of `proxy` are counted by the client that their request names in
  /// "X-Forwarded-For". Throws when the port cannot be had. Given a socket that already listens, it accepts on a copy
  /// of that one instead, and the caller still closes its own.
  Connections(const std::string& host, int port, std::string proxy, Serve serve, int listeningSocket = -1);
  /// Stops accepting, drops the connections that are waiting and waits for those being served.
  ~Connections();
  Connections(const Connections&) = delete;
  Connections& operator=(const Connections&) = delete;

  int Port() const { return _port; }
  bool IsStopping() const { return _stopping; }

 private:
  /// A connection that holds no thread: its head is arriving, or it has arrived and waits for its address's turn.
  struct Waiting {
    int socket = -1;
    std::string address;
    std::chrono::steady_clock::time_point deadline;
  };
  /// What one address holds.
  struct Holdings {
    std::size_t waiting = 0;
    std::size_t served = 0;
    /// Complete requests that wait for one of the address's threads.
    std::deque<Waiting> ready;
  };

  void Watch();
  void Accept();
  void Peek(int socket);
  void DropLate();
  void Forget(const Waiting& waiting);
  /// Counts a request of the proxy as its client's, when it names one. False when that client waits with too many.
  bool TakeForClient(Waiting& request, std::string_view head);
  /// Serves the request now when its address may have another thread, else lines it up. Needs `_mutex`.
  void Admit(Waiting request);
  void ServeOnPool(Waiting request);
  void Work();

  Serve _serve;
  std::string _proxy;
  int _listener = -1;
  int _port = 0;
  int _poll = -1;
  int _wake = -1;
  std::size_t _mostWaiting = 0;
  std::atomic<bool> _stopping = false;
  std::thread _watcher;
  /// Only the watcher's thread touches these.
  std::unordered_map<int, Waiting> _arriving;

  std::mutex _mutex;
  std::condition_variable _workToDo;
  std::unordered_map<std::string, Holdings> _holdings;
  std::size_t _waitingInAll = 0;
  std::deque<Waiting> _jobs;
  std::vector<std::thread> _threads;
  std::size_t _idleThreads = 0;
};

}  // namespace localserver
