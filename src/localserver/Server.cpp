#include "localserver/Server.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <ctime>
#include <unordered_set>
#include <utility>

#include "localserver/ContentFiles.h"
#include "localserver/HttpListener.h"
#include "localserver/Script.h"
#include "localserver/Secrets.h"
#include "localserver/Seed.h"
#include "localserver/Traffic.h"

namespace localserver {
namespace {

Options WithDefaults(Options options) {
  if (options.seedFolder.empty()) options.seedFolder = (options.contentFolder / "../server").lexically_normal();
  if (!options.clock) options.clock = [] { return std::time(nullptr); };
  if (options.signInKey.empty()) options.signInKey = NewToken();
  return options;
}

/// Holds addresses, progress and balances, so only its owner may read it. SQLite gives its journals the same rights.
std::filesystem::path DatabaseFile(const std::filesystem::path& dataFolder) {
  using std::filesystem::perms;
  std::filesystem::create_directories(dataFolder);
  std::filesystem::permissions(dataFolder, perms::owner_all);
  const std::filesystem::path file = dataFolder / "server.db";
  const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) throw std::runtime_error("cannot open " + file.string());
  close(descriptor);
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    std::filesystem::path part = file;
    part += suffix;
    std::error_code missing;
    std::filesystem::permissions(part, perms::owner_read | perms::owner_write, missing);
  }
  return file;
}

/// Lets its holders in one at a time, in the order in which they came, so that a run of large writes cannot keep a
/// small one waiting.
class TakenInTurn {
 public:
  void lock() {
    std::unique_lock lock(_mutex);
    const std::uint64_t ticket = _nextTicket++;
    _turnChanged.wait(lock, [&] { return _serving == ticket; });
  }
  void unlock() {
    {
      const std::scoped_lock lock(_mutex);
      ++_serving;
    }
    _turnChanged.notify_all();
  }

 private:
  std::mutex _mutex;
  std::condition_variable _turnChanged;
  std::uint64_t _nextTicket = 0;
  std::uint64_t _serving = 0;
};

/// Lets one request of each address at a time through, so that the many large uploads of one client wait behind
/// each other rather than in front of everyone else's.
class OneAtATimeEach {
 public:
  class Pass {
   public:
    Pass(OneAtATimeEach& gate, std::string address) : _gate(gate), _address(std::move(address)) {
      std::unique_lock lock(_gate._mutex);
      _gate._left.wait(lock, [&] { return !_gate._inside.contains(_address); });
      _gate._inside.insert(_address);
    }
    ~Pass() {
      {
        const std::scoped_lock lock(_gate._mutex);
        _gate._inside.erase(_address);
      }
      _gate._left.notify_all();
    }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

   private:
    OneAtATimeEach& _gate;
    std::string _address;
  };

 private:
  std::mutex _mutex;
  std::condition_variable _left;
  std::unordered_set<std::string> _inside;
};

}  // namespace

class Server::Parts {
 public:
  explicit Parts(Options given)
      : options(WithDefaults(std::move(given))),
        database(DatabaseFile(options.dataFolder)),
        random(options.randomSeed) {
    Transaction transaction(database);
    ScriptFamily::CreateAllTables(database);
    SeedDatabase(database, options.seedFolder);
    transaction.Commit();
  }

  std::optional<Reply> Handle(const HttpListener::Exchange& exchange) {
    const std::optional<Fault> fault = traffic.Admit(exchange.request);
    if (!fault) return Answer(exchange);

    if (fault->kind == Fault::Kind::kGarbage) return fault->reply;
    if (fault->kind == Fault::Kind::kTimeOut) traffic.Stall(exchange.isAbandoned);
    if (fault->kind == Fault::Kind::kLoseReply) Answer(exchange);
    return std::nullopt;
  }

  Options options;
  /// Scripts run one at a time.
  TakenInTurn databaseMutex;
  OneAtATimeEach largeWrites;
  Database database;
  RandomSource random;
  Traffic traffic;
  /// Last, so that its threads end before anything that they use.
  std::optional<HttpListener> listener;

 private:
  Reply Answer(const HttpListener::Exchange& exchange) {
    try {
      return exchange.isPost ? RunScript(exchange.request)
                             : ServeContentFile(options.contentFolder, exchange.request.path);
    } catch (const ScriptError& error) {
      return Reply::Error(error);
    }
  }

  Reply RunScript(const Request& request) {
    const ScriptFamily::Entry* script = ScriptFamily::Find(request.path);
    if (!script) throw ScriptError(ErrorCode::kNotFound, "no such script");
    const std::any prepared = script->prepare ? script->prepare(request) : std::any();

    std::optional<OneAtATimeEach::Pass> largeWrite;
    if (script->maxBodyBytes > ScriptFamily::kSmallBody) largeWrite.emplace(largeWrites, request.address);
    const std::scoped_lock lock(databaseMutex);
    Transaction transaction(database);
    Call call{request, database, random, options, options.clock(), prepared};
    Reply reply = script->script(call);
    transaction.Commit();
    return reply;
  }
};

Server::Server(Options options) : _parts(std::make_unique<Parts>(std::move(options))) { Start(); }

Server::~Server() = default;

void Server::Start() {
  Parts& parts = *_parts;
  if (parts.listener) return;
  parts.listener.emplace(
      parts.options.host, parts.options.port, parts.options.proxy,
      [&parts](const HttpListener::Exchange& exchange) { return parts.Handle(exchange); }, ScriptFamily::BodyLimit,
      std::exchange(parts.options.listening, -1));  // A start after a stop listens on the port itself.
  parts.options.port = parts.listener->Port();
}

void Server::Stop() { _parts->listener.reset(); }

int Server::Port() const { return _parts->options.port; }

std::string Server::BaseUrl() const { return fmt::format("http://{}:{}/", _parts->options.host, Port()); }

std::string Server::VouchForSignIn(const std::string& email, const std::string& deviceId) const {
  constexpr std::int64_t kLifetimeSeconds = 5 * 60;
  const Options& options = _parts->options;
  return SignInAssertion(options.signInKey, email, deviceId, options.clock() + kLifetimeSeconds);
}

std::vector<std::vector<std::string>> Server::Sql(std::string_view statement, const std::vector<std::string>& values) {
  const std::scoped_lock lock(_parts->databaseMutex);
  std::vector<std::vector<std::string>> rows;
  for (const Row& row : _parts->database.Query(statement, {values.begin(), values.end()})) {
    std::vector<std::string>& texts = rows.emplace_back();
    for (const Row::Cell& cell : row.cells) texts.push_back(cell.text);
  }
  return rows;
}

std::vector<LoggedRequest> Server::Requests(std::string_view path) const { return _parts->traffic.Requests(path); }

int Server::RequestCount(std::string_view path) const { return static_cast<int>(Requests(path).size()); }

void Server::ClearRequests() { _parts->traffic.ClearRequests(); }

void Server::InjectFault(Fault fault) { _parts->traffic.InjectFault(std::move(fault)); }

void Server::ClearFaults() { _parts->traffic.ClearFaults(); }

int Server::StalledRequests() const { return _parts->traffic.StalledRequests(); }

}  // namespace localserver
