#include "localserver/Server.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <ctime>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>

#include "localserver/ContentFiles.h"
#include "localserver/HttpListener.h"
#include "localserver/LogLine.h"
#include "localserver/PastFileSizeLimit.h"
#include "localserver/ReplyText.h"
#include "localserver/Script.h"
#include "localserver/Secrets.h"
#include "localserver/Seed.h"
#include "localserver/Traffic.h"
#include "localserver/scripts/Players.h"

namespace localserver {
namespace {

Options WithDefaults(Options options) {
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

/// Connections for scripts that only read, each used by one thread at a time and kept for the next.
class Readers {
 public:
  explicit Readers(std::filesystem::path file) : _file(std::move(file)) {}

  class Lease {
   public:
    explicit Lease(Readers& readers) : _readers(readers) {
      {
        const std::scoped_lock lock(_readers._mutex);
        if (!_readers._idle.empty()) {
          _database = std::move(_readers._idle.back());
          _readers._idle.pop_back();
        }
      }
      if (!_database) _database = std::make_unique<Database>(_readers._file, Database::Use::kReader);
    }
    ~Lease() {
      const std::scoped_lock lock(_readers._mutex);
      if (_readers._idle.size() < kKeptIdle) _readers._idle.push_back(std::move(_database));
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    Database& operator*() const { return *_database; }

   private:
    Readers& _readers;
    std::unique_ptr<Database> _database;
  };

 private:
  static constexpr std::size_t kKeptIdle = 16;

  std::filesystem::path _file;
  std::mutex _mutex;
  std::vector<std::unique_ptr<Database>> _idle;
};

/// Copies the database's log into its file on a thread of its own after writes, beside readers and the next writer.
/// When writes follow each other too closely for the log to start again, the copier takes a turn between two of them,
/// so that the log cannot grow without end.
class LogCopier {
 public:
  LogCopier(const std::filesystem::path& file, WriteTurn& turn) : _database(file), _turn(turn) {
    _thread = std::thread([this] { Run(); });
  }
  ~LogCopier() {
    {
      const std::scoped_lock lock(_mutex);
      _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
  }
  LogCopier(const LogCopier&) = delete;
  LogCopier& operator=(const LogCopier&) = delete;

  /// After a commit.
  void Nudge() {
    {
      const std::scoped_lock lock(_mutex);
      _isDue = true;
    }
    _wake.notify_one();
  }

  /// After a write that the log could not hold for the limit on file size: the log is copied and started again from
  /// its beginning, so that the writes that fit in it go on.
  void CutBack() {
    {
      const std::scoped_lock lock(_mutex);
      _isDue = true;
      _isCutDue = true;
    }
    _wake.notify_one();
  }

 private:
  /// How long the log may grow before a turn of the writers' is taken to start it again.
  static constexpr std::int64_t kMostLogBytes = 32 << 20;

  /// Under a limit on file size, half the limit where that is less, so that the log seldom meets it.
  static std::int64_t MostLogBytes() {
    const std::optional<std::uint64_t> limit = PastFileSizeLimit::Limit();
    return limit ? std::min<std::int64_t>(kMostLogBytes, static_cast<std::int64_t>(*limit / 2)) : kMostLogBytes;
  }
  /// Small writes go on adding a page or two while the copy catches up.
  static constexpr int kCatchUpRounds = 4;

  void Run() {
    std::unique_lock lock(_mutex);
    while (true) {
      _wake.wait(lock, [this] { return _isDue || _stopping; });
      if (_stopping) return;
      _isDue = false;
      const bool isCutDue = std::exchange(_isCutDue, false);
      lock.unlock();
      Copy(isCutDue);
      lock.lock();
    }
  }

  void Copy(bool isCutDue) {
    try {
      if (_database.CopyLog().bytes <= MostLogBytes() && !isCutDue) return;
      // Once the large write under way is done, large writes wait until the copy has caught up, beside small ones;
      // the next write then starts the log again. Should small ones keep it from catching up, they wait for the rest.
      const WriteTurn::LargeHeld held(_turn);
      for (int round = 0; round < kCatchUpRounds; ++round) {
        if (_database.CopyLog().uncopiedBytes == 0) return;
      }
      const WriteTurn::Pass pass(_turn, {});
      _database.RestartLog();
    } catch (const std::exception& error) {
      // A copy that could not finish is done again after the next write; until then the log holds the writes.
      LogLine(fmt::format("server: the database's log was not copied: {}", error.what()));
    }
  }

  Database _database;
  WriteTurn& _turn;
  std::mutex _mutex;
  std::condition_variable _wake;
  bool _isDue = false;
  bool _isCutDue = false;
  bool _stopping = false;
  std::thread _thread;
};

/// Refuses writes while the data folder's disk has less free space than the host wants kept, saying so once.
class DiskFloor {
 public:
  DiskFloor(std::filesystem::path folder, std::uint64_t minFreeBytes)
      : _folder(std::move(folder)), _minFreeBytes(minFreeBytes) {}

  void RequireRoom() {
    struct statvfs disk{};
    if (statvfs(_folder.c_str(), &disk) != 0) return;
    const std::uint64_t freeBytes = std::uint64_t{disk.f_bavail} * disk.f_frsize;
    const bool isLow = freeBytes < _minFreeBytes;
    if (_isLow.exchange(isLow) != isLow) {
      LogLine(isLow ? fmt::format("server: {} MiB are free on the disk of {}, less than the {} MiB kept free: "
                                  "writes are refused until there is more",
                                  freeBytes >> 20, _folder.string(), _minFreeBytes >> 20)
                    : fmt::format("server: the disk of {} has room again: writes are taken", _folder.string()));
    }
    if (isLow) throw Full();
  }

  /// Why a write of that many bytes that failed with `error` may have failed for want of room, as a disk without a
  /// floor does, or one of the files that it wrote passed the limit on file size that the host set; nothing when it
  /// did not.
  std::optional<std::string> WantOfRoom(const std::exception& error, std::size_t bytes) const {
    if (dynamic_cast<const PastFileSizeLimit*>(&error)) return "past " + PastFileSizeLimit::Described();
    constexpr std::uint64_t kHeadroom = std::uint64_t{1} << 20;
    struct statvfs disk{};
    if (statvfs(_folder.c_str(), &disk) != 0) return std::nullopt;
    if (std::uint64_t{disk.f_bavail} * disk.f_frsize >= bytes + kHeadroom) return std::nullopt;
    return "on a full disk";
  }

  static ScriptError Full() {
    return {ErrorCode::kInternal, "the server's disk is full: it takes no changes for now", kBusy};
  }

 private:
  static constexpr int kBusy = 503;

  std::filesystem::path _folder;
  std::uint64_t _minFreeBytes;
  std::atomic<bool> _isLow = false;
};

/// An error reply in the form of the server's own refusals: a request the server will not take is the caller's
/// fault, a refusal for want of room or time is the server's.
ScriptError RefusalLike(const Fault& fault) {
  constexpr int kTooManyRequests = 429;
  const bool isCallers = fault.status < 500 && fault.status != kTooManyRequests;
  return {isCallers ? ErrorCode::kInvalidParameters : ErrorCode::kInternal, fault.reply, fault.status};
}

/// What a request carries, which decides whether its write is a large one.
std::size_t BytesOf(const Request& request) {
  std::size_t bytes = request.body.size();
  for (const auto& [name, value] : request.fields) bytes += name.size() + value.size();
  return bytes;
}

/// The fields in which the scripts' families name the player whose data a write changes.
constexpr std::array<std::string_view, 3> kPlayerFields = {"playerId", "id", "UserId"};

/// The player that the request names, whether or not it proves to be that player.
std::optional<int> NamedPlayerId(const Request& request) {
  for (const std::string_view field : kPlayerFields) {
    const auto found = request.fields.find(std::string(field));
    if (found != request.fields.end()) return ParseInt(found->second);
  }
  return std::nullopt;
}

/// Stamps requests by when they arrived, on a count of nanoseconds that goes on across restarts: the first stamp of a
/// run lies beyond every stamp that an earlier run stored, whatever the wall clock has done meanwhile.
class WriteStamps {
 public:
  static constexpr auto kSchema = R"(
    CREATE TABLE IF NOT EXISTS write_stamps (last INTEGER NOT NULL);
    INSERT INTO write_stamps SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM write_stamps))";

  /// Once the tables are there.
  void Begin(Database& database) {
    const std::int64_t last = database.QueryOne("SELECT max(last) AS last FROM write_stamps")->Int64("last");
    const std::int64_t wall =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    _first = std::max(wall, last + 1);
    _started = std::chrono::steady_clock::now();
  }

  std::int64_t Of(const Request& request) const {
    const auto arrived = request.arrived == std::chrono::steady_clock::time_point()
                             ? std::chrono::steady_clock::now()
                             : std::max(request.arrived, _started);
    return _first + std::chrono::duration_cast<std::chrono::nanoseconds>(arrived - _started).count();
  }

  /// In the transaction of a write with that stamp that changes something, so that the next run's stamps go beyond it.
  static void Keep(Database& database, std::int64_t stamp) {
    database.Execute("UPDATE write_stamps SET last = ?1 WHERE last < ?1", {stamp});
  }

 private:
  std::int64_t _first = 0;
  std::chrono::steady_clock::time_point _started;
};

const ScriptFamily kStampTables(WriteStamps::kSchema, {});

/// Writes that one transaction commits together: the holder of the write turn writes those whose turn comes while it
/// writes, so that one commit, which waits for the disk, serves them all. Each is answered once that commit is done,
/// or fails with it.
class WriteGroup {
 public:
  /// What its writers wait for once they have written.
  class Outcome {
   public:
    void Finish(std::exception_ptr failure) {
      {
        const std::scoped_lock lock(_mutex);
        _isDone = true;
        _failure = std::move(failure);
      }
      _done.notify_all();
    }
    /// Throws as the commit failed.
    void Wait() {
      std::unique_lock lock(_mutex);
      _done.wait(lock, [this] { return _isDone; });
      if (_failure) std::rethrow_exception(_failure);
    }

   private:
    std::mutex _mutex;
    std::condition_variable _done;
    bool _isDone = false;
    std::exception_ptr _failure;
  };

  /// Only the holder of the write turn calls these. Begins the transaction unless it is open.
  std::shared_ptr<Outcome> Join(Database& database) {
    if (!_transaction) {
      _transaction.emplace(database);
      _outcome = std::make_shared<Outcome>();
      _writes = 0;
      _bytes = 0;
      _hasSmall = false;
    }
    return _outcome;
  }

  /// Counts a write that has been written.
  void Add(const WriteTurn::Writer& writer) {
    ++_writes;
    _bytes += writer.bytes;
    _hasSmall = _hasSmall || !writer.isLarge;
  }

  bool IsOpen() const { return _transaction.has_value(); }

  /// Whether the next writer may join before the commit: a small write waits for no large one that came after it.
  bool MayTake(const WriteTurn::Writer& next) const {
    return _writes < kMostWrites && _bytes + next.bytes <= kMostBytes && !(next.isLarge && _hasSmall);
  }

  /// Commits what the group wrote, or rolls it back with the failure that undid it, and lets its writers go.
  void End(std::exception_ptr failure = nullptr) {
    if (!failure) {
      try {
        _transaction->Commit();
      } catch (const std::exception&) {
        failure = std::current_exception();
      }
    }
    _transaction.reset();
    std::exchange(_outcome, nullptr)->Finish(std::move(failure));
  }

 private:
  /// Each writer of a group waits for all of them, and they are answered at once: enough for the commits to keep up
  /// with the disk, and few enough that their answers come soon and in small bursts beside the reads.
  static constexpr std::size_t kMostWrites = 16;
  static constexpr std::size_t kMostBytes = 4 << 20;

  std::optional<Transaction> _transaction;
  std::shared_ptr<Outcome> _outcome;
  std::size_t _writes = 0;
  std::size_t _bytes = 0;
  bool _hasSmall = false;
};

/// A request waits this long at most for room for its long reply.
constexpr auto kLongestWaitForRoom = std::chrono::seconds(10);
constexpr int kBusyStatus = 503;
constexpr int kTooLongStatus = 500;

/// Thrown when a read waits for room without its thread: its reply is made once it has room.
struct WaitsLater {};

}  // namespace

class Server::Parts {
 public:
  explicit Parts(Options given)
      : options(WithDefaults(std::move(given))),
        file(DatabaseFile(options.dataFolder)),
        database(file),
        readers(file),
        logCopier(file, writeTurn),
        diskFloor(options.dataFolder, options.minFreeDiskBytes),
        replyFiles(options.dataFolder),
        random(options.randomSeed) {
    RemoveUnsentFiles(options.dataFolder);
    Transaction transaction(database);
    ScriptFamily::CreateAllTables(database);
    SeedDatabase(database, options.SeedFolder());
    stamps.Begin(database);
    transaction.Commit();
  }

  std::optional<Reply> Handle(const HttpListener::Exchange& exchange) {
    const Traffic::Admission admitted = traffic.Admit(exchange.request);
    const std::optional<Fault>& fault = admitted.fault;
    if (!fault) return Answer(exchange);

    if (fault->kind == Fault::Kind::kGarbage) return fault->reply;
    // A request that a fault meets is answered by this call, whatever it waits for.
    const auto answerAtOnce = [&] {
      HttpListener::Exchange atOnce = exchange;
      atOnce.request.later = nullptr;
      return Answer(atOnce);
    };
    if (fault->kind == Fault::Kind::kHoldBack) {
      std::optional<Reply> reply = answerAtOnce();
      if (reply && reply->file) reply->holdsBack = admitted.holdsBack;
      return reply;
    }
    if (fault->kind == Fault::Kind::kError) return Reply::Error(RefusalLike(*fault));
    if (fault->kind == Fault::Kind::kTimeOut) traffic.Stall(exchange.isAbandoned);
    if (fault->kind == Fault::Kind::kLoseReply) answerAtOnce();
    return std::nullopt;
  }

  Options options;
  std::filesystem::path file;
  /// Writers take turns at the one writing connection; readers have connections of their own.
  WriteTurn writeTurn;
  Database database;
  /// The writes under way, for the holder of the write turn.
  WriteGroup writeGroup;
  Readers readers;
  LogCopier logCopier;
  DiskFloor diskFloor;
  /// Outlives the connections, whose replies may be sent from its files.
  ReplyFiles replyFiles;
  /// Draws of writing scripts only, which take their turn at it.
  RandomSource random;
  WriteStamps stamps;
  Traffic traffic;
  /// Last, so that its threads end before anything that they use.
  std::optional<HttpListener> listener;

 private:
  /// Nothing when the client has gone before its long reply was made, or when the reply is made later.
  std::optional<Reply> Answer(const HttpListener::Exchange& exchange) {
    if (!exchange.isPost) {
      return Caught(exchange.request, false,
                    [&] { return ServeContentFile(options.contentFolder, exchange.request.path); });
    }
    return Caught(exchange.request, true, [&] { return Kept(exchange.request, RunScript(exchange.request)); });
  }

  /// The reply that `make` gives, or that of its failure.
  template <typename Make>
  std::optional<Reply> Caught(const Request& request, bool isPost, const Make& make) {
    try {
      return make();
    } catch (const WaitsLater&) {
      return std::nullopt;
    } catch (const ReplyFiles::Gone&) {
      return std::nullopt;
    } catch (const ScriptError& error) {
      return Reply::Error(error);
    } catch (const std::exception& error) {
      const std::optional<std::string> wantOfRoom =
          isPost ? diskFloor.WantOfRoom(error, BytesOf(request)) : std::nullopt;
      if (!wantOfRoom) throw;
      LogLine(fmt::format("server: a write failed {}: {}", *wantOfRoom, error.what()));
      if (dynamic_cast<const PastFileSizeLimit*>(&error)) logCopier.CutBack();
      return Reply::Error(DiskFloor::Full());
    }
  }

  /// A short reply is held in memory until it is sent, within what its address may hold; past that, in a file if
  /// there is room for one. Neither waits: the reply of a write that was committed is given, wherever it is kept.
  Reply Kept(const Request& request, Reply reply) {
    reply = ReplyText::Kept(&replyFiles, request.address, std::move(reply));
    const bool hasRoom = reply.body.empty() || !request.holdMore || request.holdMore(reply.body.size());
    return hasRoom ? std::move(reply) : ReplyText::Kept(&replyFiles, request.address, std::move(reply), 0);
  }

  Reply RunScript(const Request& request) {
    const ScriptFamily::Entry* script = ScriptFamily::Find(request.path);
    if (!script) throw ScriptError(ErrorCode::kNotFound, "no such script");
    if (script->readsOnly) return Read(*script, request);
    if (!script->letsPlayerIn && !script->mayOnlyRead) diskFloor.RequireRoom();
    const std::int64_t stamp = stamps.Of(request);
    if (script->proveCaller) OnReader(request, script->proveCaller);
    // Taken before the costly preparation, so that the player's later writes, which wait until it is taken, cannot
    // pass this one meanwhile.
    const WriteTurn::Writer writer = WriterOf(request, stamp);
    WriteTurn::Place place(writeTurn, writer);
    if (request.placed) request.placed();
    const std::any prepared = script->prepare ? script->prepare(request) : std::any();

    std::optional<Reply> reply;
    std::exception_ptr failure;
    std::shared_ptr<WriteGroup::Outcome> outcome;
    // Until the commit of its group stands, nothing that the write sets off goes out.
    AfterCommit afterCommit;
    // Done on this thread, or by the holder of the turn on its own, when this write's turn comes in its group. A write
    // that fails changes nothing, and the others of its group go on, unless its failure took the whole transaction
    // with it.
    WriteTurn::Write write = [&] {
      try {
        outcome = writeGroup.Join(database);
      } catch (...) {
        failure = std::current_exception();
        return;
      }
      try {
        Savepoint savepoint(database);
        Call call{.request = request,
                  .db = database,
                  .random = random,
                  .options = options,
                  .now = options.clock(),
                  .prepared = prepared,
                  .requireRoom = [this] { diskFloor.RequireRoom(); },
                  .stamp = stamp,
                  .afterCommit = &afterCommit};
        const std::int64_t changesBefore = database.TotalChanges();
        reply = script->script(call);
        if (database.TotalChanges() != changesBefore) WriteStamps::Keep(database, stamp);
        savepoint.Release();
      } catch (...) {
        failure = std::current_exception();
      }
      writeGroup.Add(writer);
      if (!database.IsInTransaction()) writeGroup.End(failure);
    };
    {
      WriteTurn::Pass pass(place, write);
      if (pass.IsHolder()) {
        write();
        const auto mayJoin = [this](const WriteTurn::Writer& next) { return writeGroup.MayTake(next); };
        while (writeGroup.IsOpen() && pass.WriteNextOfGroup(mayJoin)) {
        }
        if (writeGroup.IsOpen()) writeGroup.End();
      }
    }
    if (failure) std::rethrow_exception(failure);
    outcome->Wait();
    logCopier.Nudge();
    afterCommit.Committed();
    return *std::move(reply);
  }

  /// A read whose long reply finds no room lets go of the database while it waits in line, so that a reader that is
  /// slow to take the replies of its address holds up neither the writers nor the copy of the log; and of its thread,
  /// so that the reads that wait hold up no other read.
  Reply Read(const ScriptFamily::Entry& script, const Request& given) {
    Request request = given;
    request.replyFiles = &replyFiles;
    return ReadInTurn(script, request, std::chrono::steady_clock::now() + kLongestWaitForRoom, std::nullopt);
  }

  Reply ReadInTurn(const ScriptFamily::Entry& script, Request& request, std::chrono::steady_clock::time_point deadline,
                   std::optional<ReplyFiles::Turn> turn) {
    while (true) {
      request.replyTurn = turn ? &*turn : nullptr;
      try {
        return ReadOnce(script, request);
      } catch (const ReplyFiles::Full& full) {
        turn.reset();
        if (!replyFiles.MayEverFit(full.bytes)) {
          throw ScriptError(ErrorCode::kInternal, "the reply is longer than the server can make", kTooLongStatus);
        }
        if (request.later) WaitLater(script, request, full.bytes, deadline);
        turn = replyFiles.WaitForTurn(request.address, full.bytes, deadline, request.isAbandoned);
        if (turn) continue;
        if (request.isAbandoned && request.isAbandoned()) throw ReplyFiles::Gone();
        throw ScriptError(ErrorCode::kInternal, "the server is busy", kBusyStatus);
      }
    }
  }

  /// Takes the request's place in line for room for `bytes` and lets go of its thread: it is read again, with its
  /// turn, once the turn has come.
  [[noreturn]] void WaitLater(const ScriptFamily::Entry& script, const Request& request, std::size_t bytes,
                              std::chrono::steady_clock::time_point deadline) {
    // Taken once the serve has returned, before which it is not read.
    auto place = std::make_shared<ReplyFiles::Place>();
    const std::function<void()> goOn =
        request.later(Later{.go =
                                [this, &script, request, deadline, place]() {
                                  Request again = request;
                                  return Caught(again, true, [&] {
                                    return Kept(again, ReadInTurn(script, again, deadline, replyFiles.Leave(*place)));
                                  });
                                },
                            .giveUp = [this, place] { replyFiles.Leave(*place); },
                            .until = deadline,
                            .lookAgain = [this] { replyFiles.LookAgain(); }});
    *place = replyFiles.Await(request.address, bytes, goOn);
    throw WaitsLater();
  }

  Reply ReadOnce(const ScriptFamily::Entry& script, const Request& request) {
    return OnReader(request, [&](Call& call) { return script.script(call); });
  }

  /// Runs `use` with a call on a connection that only reads, beside the writers.
  template <typename Use>
  std::invoke_result_t<const Use&, Call&> OnReader(const Request& request, const Use& use) {
    const Readers::Lease reader(readers);
    const Transaction transaction(*reader, false);
    // Scripts that only read draw nothing, and the writers' source is not theirs to touch.
    RandomSource unused(0);
    const std::any nothingPrepared;
    Call call{request, *reader, unused, options, options.clock(), nothingPrepared};
    return use(call);
  }

  /// A write holds a place among the writes of the player that it names only once it has proven to come from that
  /// player, as it did when it arrived: a forged write that names another player holds up none of that player's.
  static WriteTurn::Writer WriterOf(const Request& request, std::int64_t stamp) {
    return {.address = request.address,
            .player = request.player,
            .isLarge = BytesOf(request) > ScriptFamily::kSmallBody,
            .stamp = stamp,
            .joinsGroup = true,
            .bytes = BytesOf(request)};
  }

 public:
  /// The player that a write names in `playerId`, `id` or `UserId`, when it proves to come from that player by its
  /// device id or token, as its script will ask; empty otherwise. Read beside the writers.
  std::string ProvenPlayer(const Request& request) {
    const std::optional<int> named = NamedPlayerId(request);
    if (!named || !OnReader(request, [&](const Call& call) { return ProvesToBe(call, *named); })) return {};
    return std::to_string(*named);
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
      ScriptFamily::Writes, [&parts](const Request& request) { return parts.ProvenPlayer(request); },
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
  const WriteTurn::Pass pass(_parts->writeTurn, {});
  _parts->database.HoldWithinFileSizeLimit();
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
