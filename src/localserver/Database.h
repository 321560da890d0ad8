#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace localserver {

/// A value bound to a `?` of a statement.
struct SqlValue {
  SqlValue(std::int64_t number) : value(number) {}
  SqlValue(int number) : value(std::int64_t{number}) {}
  SqlValue(std::string text) : value(std::move(text)) {}
  SqlValue(const char* text) : value(std::string(text)) {}
  /// Absent text is NULL.
  SqlValue(const std::optional<std::string>& text) {
    if (text) value = *text;
  }
  /// Text that the caller keeps until the statement has run, bound where it lies rather than copied, as a save's long
  /// text is.
  static SqlValue Borrowed(std::string_view text) {
    SqlValue borrowed(0);
    borrowed.value = text;
    return borrowed;
  }

  std::variant<std::monostate, std::int64_t, std::string, std::string_view> value;
};

/// One result row, read by column name. NULL reads as 0 or as empty text.
struct Row {
  struct Cell {
    std::string column;
    std::int64_t number = 0;
    std::string text;
  };

  int Int(std::string_view column) const { return static_cast<int>(Int64(column)); }
  std::int64_t Int64(std::string_view column) const { return Find(column).number; }
  const std::string& Text(std::string_view column) const { return Find(column).text; }
  const Cell& Find(std::string_view column) const;

  std::vector<Cell> cells;
};

/// The server's SQLite store, for one thread at a time. Failures throw `std::runtime_error`, and those of a write that
/// would make a file pass the limit on file size, and of the rest of its transaction, `PastFileSizeLimit`.
/// Under such a limit, the store keeps to as many pages as its file can hold once its log is copied into it, so that
/// what was committed can always be copied: a write that would need more fails as past the limit, and so does one that
/// makes the data grow into the little room kept for the writes in place that SQLite needs a new page for.
/// Statements may call `secret_hash(text)`, the form in which device ids and tokens are kept.
/// The file is in WAL mode, so that readers on connections of their own go on beside the one writer. Commits go to the
/// log, which only `CopyLog` and `RestartLog` copy into the file, so that no write waits for the copy of another.
class Database {
 public:
  enum class Use {
    kWriter,
    /// Only reads; a statement that would write fails.
    kReader,
  };

  explicit Database(const std::filesystem::path& file, Use use = Use::kWriter);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  std::vector<Row> Query(std::string_view statement, const std::vector<SqlValue>& values = {});
  std::optional<Row> QueryOne(std::string_view statement, const std::vector<SqlValue>& values = {});
  /// Gives the number of rows changed.
  int Execute(std::string_view statement, const std::vector<SqlValue>& values = {});
  /// The rows that the connection has changed since it was opened.
  std::int64_t TotalChanges() const;
  /// False once a failure has rolled the whole transaction back, as a full disk or a failed read of the file does.
  bool IsInTransaction() const;
  /// Runs several statements that take no values.
  void ExecuteAll(const std::string& statements);
  /// Sets the most pages that the store may have to what the limit on file size lets its file hold now, as it may
  /// change while the server runs. Each writing transaction does so as it begins; a statement outside one, as the
  /// operator's are, before it runs.
  void HoldWithinFileSizeLimit();

  struct Log {
    std::int64_t bytes = 0;
    std::int64_t uncopiedBytes = 0;
  };
  /// Copies what the log holds into the file, beside readers and the writer. The log starts again from its beginning
  /// only with a write that finds all of it copied.
  Log CopyLog();
  /// Copies the rest of the log into the file and waits for readers to leave it, so that the next write starts it
  /// again from its beginning. Only between writes: the caller holds the write turn.
  void RestartLog();

 private:
  friend class Transaction;
  friend class Savepoint;
  void Check(int status) const;
  /// Fails a write, as past the limit on file size, that made the data grow into the pages kept for writes in place.
  void RequireRoomForGrowth(std::int64_t usedPagesBefore, std::int64_t addedRowsBefore);
  /// The pages that hold data, of those of the file and of its log; free ones, which writes use first, do not count.
  std::int64_t UsedPages();
  /// Whether the file of the store, or its log, is as long as the limit on file size lets a file be.
  bool IsAtFileSizeLimit() const;
  /// The statement compiled, from those compiled before where it can: a migration runs a few statements thousands of
  /// times, and compiling one with its triggers costs more than running it.
  sqlite3_stmt* Compiled(std::string_view statement, bool& isKept);

  std::filesystem::path _file;
  sqlite3* _connection = nullptr;
  std::map<std::string, sqlite3_stmt*, std::less<>> _compiled;
  /// Set once a write of the transaction under way has met the limit on file size: SQLite fails what follows in it
  /// with the same error, without the system's error that told it.
  mutable bool _isPastFileSizeLimit = false;
  std::int64_t _pageBytes = 0;
  /// SQLite's own most pages, which hold where there is no limit on file size.
  std::int64_t _mostPagesWithoutLimit = 0;
  /// The limit on file size that the most pages were last set for, the largest number for none; none before the first
  /// writing transaction.
  std::optional<std::uint64_t> _heldWithin;
  /// Under a limit on file size, what the store may hold, as the writing transaction under way began.
  struct Room {
    /// Pages that its file can hold once the log is copied into it.
    std::int64_t mostPages = 0;
    /// Of those, the pages that data may grow into. The rest are kept for writes in place, which need a new page now
    /// and then as SQLite splits a full one that they change.
    std::int64_t mostUsedPages = 0;
    /// The store's pages then. Where they are more than its file can hold, as where it was written without the limit,
    /// nothing that it writes might be copied into the file.
    std::int64_t pages = 0;
  };
  std::optional<Room> _room;
  /// Rows that the connection has added and not removed, as SQLite tells each change.
  std::int64_t _addedRows = 0;
};

/// Rolls back unless committed.
class Transaction {
 public:
  /// A writing transaction takes the write lock at once; a reading one sees the store as it was when it began.
  explicit Transaction(Database& database, bool isWriting = true);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void Commit();

 private:
  Database& _database;
};

/// A part of a writing transaction that is undone alone unless released: one of the writes that a transaction
/// commits together. In a store larger than the limit on file size lets its file be, none begins: it fails as past the
/// limit, since what it wrote might never be copied into the file.
class Savepoint {
 public:
  explicit Savepoint(Database& database);
  ~Savepoint();
  Savepoint(const Savepoint&) = delete;
  Savepoint& operator=(const Savepoint&) = delete;

  /// Fails as past the limit on file size where the write made the data grow into the room kept for writes in place.
  void Release();

 private:
  Database& _database;
  bool _isReleased = false;
  std::int64_t _usedPagesBefore = 0;
  std::int64_t _addedRowsBefore = 0;
};

/// Lets writers at the database one at a time. Small writes go first, and large ones take turns by address, so that
/// one client's run of large writes delays another's small write by one large write at most, and another's large
/// write by one of each address. A large write goes ahead of small ones once enough of them have passed it.
/// All of that holds between the writes of different players only: one player's writes, from whichever device and
/// address, go one after another in the order in which they arrived, since the last of them must stand. A write that
/// takes its place after a later one of its player goes before it, unless that one is already next in line. Each
/// handoff wakes only the writer whose turn comes. The holder of the turn may write for the writers of a group whose
/// turn comes after it, one after another in their turn, so that what they wrote is committed together and none of
/// them waits to be woken for its turn.
class WriteTurn {
 public:
  struct Writer {
    std::string address;
    /// The player whose data the write changes, once the request has proven to come from that player; empty for none.
    std::string player;
    bool isLarge = false;
    /// When the request arrived, as the server stamps it: it orders the player's writes.
    std::int64_t stamp = 0;
    /// Writes in one open transaction with the writers before it, rather than on a database that no one is writing.
    bool joinsGroup = false;
    /// What the request carries, which bounds how much a group takes.
    std::size_t bytes = 0;
  };
  class Pass;

  /// A writer's place among its player's writes, taken as soon as its request has been read and its caller proven, so
  /// that a write that takes long to prepare keeps its place before the player's later ones. It waits for nothing; the
  /// writer waits for its turn with a `Pass`. A place that never gets one is given up when it goes.
  class Place {
   public:
    Place(WriteTurn& turn, Writer writer);
    ~Place();
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

   private:
    friend class Pass;
    WriteTurn& _turn;
    std::uint64_t _ticket = 0;
    bool _isUsed = false;
  };

  /// What a writer of a group leaves to be written for it by whoever holds the turn when its turn comes.
  using Write = std::function<void()>;

  /// Waits for the turn, and holds it while it lives.
  class Pass {
   public:
    explicit Pass(Place& place);
    /// A writer of a group: waits until it holds the turn, or until the holder has done its `write`.
    Pass(Place& place, Write& write);
    /// Takes a place and waits at once.
    Pass(WriteTurn& turn, Writer writer);
    ~Pass();
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

    /// False when the holder of the turn has done this writer's write for it.
    bool IsHolder() const { return _isHolder; }
    /// Does the write of the writer whose turn is next, when that one joins a group and `mayJoin` lets it; says
    /// whether it did. That writer waits on until `LetGroupGo`. Only the holder calls it.
    bool WriteNextOfGroup(const std::function<bool(const Writer& next)>& mayJoin);
    /// Lets the writers whose writes it has done go on, once what they wrote is committed, each woken once. The pass
    /// does so as it goes, at the latest.
    void LetGroupGo();

   private:
    std::optional<Place> _ownPlace;
    Place& _place;
    bool _isHolder = true;
    /// The writers whose writes the holder has done, who wait to be let go.
    std::vector<std::uint64_t> _writtenFor;
  };

  /// While it lives, large writes wait and small ones go on. It is there once no large write holds the turn.
  class LargeHeld {
   public:
    explicit LargeHeld(WriteTurn& turn);
    ~LargeHeld();
    LargeHeld(const LargeHeld&) = delete;
    LargeHeld& operator=(const LargeHeld&) = delete;

   private:
    WriteTurn& _turn;
  };

  /// Writers that wait for their turn.
  std::size_t Waiting() const;

 private:
  /// Writers of one size that may go next, by address, and the order in which the addresses take turns.
  struct Line {
    std::map<std::string, std::deque<std::uint64_t>> byAddress;
    std::deque<std::string> order;

    bool IsEmpty() const { return order.empty(); }
    void Add(const std::string& address, std::uint64_t ticket);
    std::uint64_t Peek() const { return byAddress.at(order.front()).front(); }
    std::uint64_t Next();
  };
  struct Placed {
    Writer writer;
    bool isWaiting = false;
    /// Set by a writer of a group that the holder may write for.
    Write* write = nullptr;
  };

  /// Waits for the turn; false when the holder did the writer's write instead.
  bool Wait(std::uint64_t ticket, Write* write = nullptr);
  void Leave(std::uint64_t ticket);
  /// Puts the writer in its line once it waits and no earlier write of its player is still to go.
  void LineUpIfDue(std::uint64_t ticket);
  /// Whether a large writer's turn comes next, when anyone's does.
  std::optional<bool> IsLargeNext() const;
  /// Takes the writer whose turn comes out of its line: the next of its player may line up.
  std::uint64_t TakeNext(bool isLarge);
  void LetNextIn();
  void LetGo();
  /// Lets the writers whose writes a holder has done go on.
  void WakeWrittenFor(std::vector<std::uint64_t>& tickets);

  mutable std::mutex _mutex;
  /// Each handoff wakes only the writer whose turn it is; this one wakes whoever holds large writes back.
  std::condition_variable _largeDone;
  /// What wakes each writer that waits for its turn.
  std::map<std::uint64_t, std::condition_variable*> _wakes;
  /// Writers whose write the holder has done and who may go on, until they have woken.
  std::set<std::uint64_t> _writtenFor;
  /// Writers that have a place and have not yet had their turn.
  std::map<std::uint64_t, Placed> _placed;
  /// The places of each player's writes, in order; the first one may go once it waits.
  std::map<std::string, std::deque<std::uint64_t>, std::less<>> _byPlayer;
  Line _small;
  Line _large;
  std::size_t _waiting = 0;
  std::size_t _smallSinceLarge = 0;
  bool _isLargeHeld = false;
  bool _isHolderLarge = false;
  std::uint64_t _nextTicket = 1;
  /// The writer whose turn it is; 0 when the turn is free.
  std::uint64_t _holder = 0;
};

}  // namespace localserver
