#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

struct Options {
  /// Holds the database and the outbox; created when missing.
  std::filesystem::path dataFolder;
  /// The files served by GET.
  std::filesystem::path contentFolder;
  /// The operator's first rows. When empty, the folder "server" beside the content folder.
  std::filesystem::path seedFolder;
  std::string host = "127.0.0.1";
  /// 0 takes a free port.
  int port = 0;
  /// Unix seconds; the system clock when empty. Called on the server's threads.
  std::function<std::int64_t()> clock;
  /// Makes draws repeatable. Without it they come from the system's secure source.
  std::optional<std::uint64_t> randomSeed;
  /// "user:token" that log pushes must present. When empty, only this machine may push.
  std::string logCredentials;
  /// Signs the assertions of `Server::VouchForSignIn`. Random for each start when empty.
  std::string signInKey;
  /// The address of a proxy in front of the server. Its connections name their client in the header
  /// "X-Forwarded-For", and the limits of each client count by that address. When empty, or for any other peer, a
  /// client is known by the address of its connection.
  std::string proxy;
};

/// A misbehaviour for tests. It can be switched on only from inside the process.
struct Fault {
  enum class Kind {
    kRefuse,     ///< The connection is dropped and nothing happens.
    kTimeOut,    ///< Nothing happens and no reply comes, until the client gives up or faults are cleared.
    kLoseReply,  ///< The script runs and commits; then the connection is dropped.
    kGarbage,    ///< Nothing happens, and the answer is `reply` with status 200.
  };

  Kind kind = Kind::kRefuse;
  /// Hits requests whose path contains this: "updateSlot.php", ".php" for all scripts, "" for files too.
  std::string path;
  /// Begins with the n-th such request from now, counted from 1.
  int first = 1;
  /// How many requests it hits; all of them when absent.
  std::optional<int> times;
  std::string reply = "<html><body>Not what was asked for";
};

struct LoggedRequest {
  std::string path;
  /// Secrets are masked and long values cut short.
  std::map<std::string, std::string> fields;
};

/// The game server and content host, running on threads of its own. Described in docs/server-protocol.md.
class Server {
 public:
  /// Opens the database and starts listening. Throws when either fails.
  explicit Server(Options options);
  ~Server();

  /// Refuses all connections until `Start`. The database stays open.
  void Stop();
  /// Listens again on the same port.
  void Start();

  int Port() const;
  /// "http://127.0.0.1:PORT/": the base of both scripts and content.
  std::string BaseUrl() const;

  /// What the platform's sign-in would prove: that this device has signed in with this address. The account scripts
  /// take it in the field "idToken" and believe a sign-in only with it. It holds for five minutes.
  std::string VouchForSignIn(const std::string& email, const std::string& deviceId) const;

  /// Runs one statement, as an operator would, and gives its rows. NULL reads as empty text.
  std::vector<std::vector<std::string>> Sql(std::string_view statement, const std::vector<std::string>& values = {});

  /// The latest requests whose path contains `path`, oldest first; those hit by a fault are among them.
  std::vector<LoggedRequest> Requests(std::string_view path = "") const;
  int RequestCount(std::string_view path = "") const;
  void ClearRequests();

  void InjectFault(Fault fault);
  void ClearFaults();
  /// How many requests a time-out fault is holding. A stepped clock must run on while there are any.
  int StalledRequests() const;

 private:
  class Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace localserver
