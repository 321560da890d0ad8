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

#include "localserver/GameServer.h"

namespace localserver {

/// A misbehaviour for tests. It can be switched on only from inside the process.
struct Fault {
  enum class Kind {
    kRefuse,     ///< The connection is dropped and nothing happens.
    kTimeOut,    ///< Nothing happens and no reply comes, until the client gives up or faults are cleared.
    kLoseReply,  ///< The script runs and commits; then the connection is dropped.
    kGarbage,    ///< Nothing happens, and the answer is `reply` with status 200.
    kHoldBack,   ///< A hosted file's reply stops after its first half, and sends the rest once faults are cleared.
    kError,      ///< Nothing happens, and the answer is an error reply of `status` whose message is `reply`.
  };

  Kind kind = Kind::kRefuse;
  /// Hits requests whose path contains this: "updateSlot.php", ".php" for all scripts, "" for files too.
  std::string path;
  /// Begins with the n-th such request from now, counted from 1.
  int first = 1;
  /// How many requests it hits; all of them when absent.
  std::optional<int> times;
  std::string reply = "<html><body>Not what was asked for";
  /// The HTTP status of an error reply.
  int status = 503;
};

struct LoggedRequest {
  std::string path;
  /// Secrets are masked and long values cut short.
  std::map<std::string, std::string> fields;
};

/// The game server and content host, running on threads of its own. Described in docs/server-protocol.md.
class Server : public GameServer {
 public:
  /// Opens the database and starts listening. Throws when either fails.
  explicit Server(Options options);
  ~Server() override;

  /// Refuses all connections until `Start`. The database stays open.
  void Stop();
  /// Listens again on the same port.
  void Start();

  int Port() const;
  std::string BaseUrl() const override;

  std::string VouchForSignIn(const std::string& email, const std::string& deviceId) const override;

  /// Runs one statement, as an operator would, and gives its rows. NULL reads as empty text.
  std::vector<std::vector<std::string>> Sql(std::string_view statement, const std::vector<std::string>& values = {});

  /// The latest requests whose path contains `path`, oldest first; those hit by a fault are among them.
  std::vector<LoggedRequest> Requests(std::string_view path = "") const;
  int RequestCount(std::string_view path = "") const;
  void ClearRequests();

  void InjectFault(Fault fault);
  void ClearFaults();
  /// How many requests a time-out or hold-back fault is holding. A stepped clock must run on while there are any.
  int StalledRequests() const;

 private:
  class Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace localserver
