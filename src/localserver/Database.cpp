#include "localserver/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "localserver/PastFileSizeLimit.h"
#include "localserver/Secrets.h"

namespace localserver {
namespace {

/// An operator's own connection may hold the write lock for a moment, and so may the restart of the log.
constexpr int kBusyTimeoutMs = 5000;
/// Once started again, the log file is cut back to this, so that a burst of large writes does not keep its size on
/// disk.
constexpr std::int64_t kKeptLogBytes = 16 << 20;
/// 256 KiB of pages: SQLite takes a negative cache size as KiB.
constexpr int kReaderCacheSize = -256;
constexpr std::size_t kKeptStatements = 512;
/// A copy of the log that finds a commit under way tries again this many times, this long apart.
constexpr int kCopyTries = 4;
constexpr auto kCopyPause = std::chrono::microseconds(200);
/// A large write takes the turn once this many small ones have gone ahead of it.
constexpr std::size_t kSmallWritesPerLarge = 16;
/// The limit on file size that holds where the host sets none.
constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();
/// The share of the pages that a limit on file size lets the store have that is kept for writes in place, and the
/// fewest pages kept: enough for the pages that such writes split, as a busy server's do, while the data stay as they
/// are.
constexpr std::int64_t kPagesPerPageKept = 64;
constexpr std::int64_t kFewestPagesKept = 16;
/// The pages that a write in place may take as SQLite splits the pages that it changes: a write that takes more makes
/// the data grow.
constexpr std::int64_t kSplitPages = 2;

void CountRow(void* addedRows, int change, const char*, const char*, sqlite3_int64) {
  if (change == SQLITE_INSERT) ++*static_cast<std::int64_t*>(addedRows);
  if (change == SQLITE_DELETE) --*static_cast<std::int64_t*>(addedRows);
}

std::string TextOf(const unsigned char* bytes, int size) {
  return bytes ? std::string(reinterpret_cast<const char*>(bytes), size) : std::string();
}

void SecretHashFunction(sqlite3_context* context, int, sqlite3_value** arguments) {
  const unsigned char* bytes = sqlite3_value_text(arguments[0]);
  const std::string hash = HashSecret(TextOf(bytes, sqlite3_value_bytes(arguments[0])));
  sqlite3_result_text(context, hash.c_str(), -1, SQLITE_TRANSIENT);
}

bool IsContinuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }

/// SQLite's own count: each byte but the continuation bytes that follow a byte that begins a sequence of several.
std::int64_t CharactersByteByByte(const unsigned char* text, std::size_t bytes) {
  std::int64_t characters = 0;
  bool followsLead = false;
  for (std::size_t at = 0; at < bytes; ++at) {
    if (IsContinuation(text[at]) && followsLead) continue;
    ++characters;
    followsLead = text[at] >= 0xc0;
  }
  return characters;
}

/// The characters of text up to its first zero byte, as SQLite's own `length` counts them, so that what a player stores
/// counts as it always has, text that is not valid UTF-8 included.
std::int64_t CharactersOf(const unsigned char* text, std::size_t bytes) {
  if (const void* zero = std::memchr(text, 0, bytes)) bytes = static_cast<const unsigned char*>(zero) - text;
  // Unless a run of continuation bytes starts the text or follows plain ASCII, as none does in valid UTF-8, every byte
  // but those begins a character. Counted in blocks whose count fits in a byte, these loops are vectorised: a save of
  // 78 KiB is counted in a few microseconds rather than tens.
  unsigned char strayRuns = bytes > 0 && IsContinuation(text[0]) ? 1 : 0;
  for (std::size_t at = 1; at < bytes; ++at) {
    strayRuns |= (IsContinuation(text[at]) ? 1 : 0) & (text[at - 1] < 0x80 ? 1 : 0);
  }
  if (strayRuns != 0) return CharactersByteByByte(text, bytes);
  constexpr std::size_t kBlock = 255;
  std::size_t continuations = 0;
  for (std::size_t from = 0; from < bytes; from += kBlock) {
    std::uint8_t inBlock = 0;
    for (std::size_t at = from; at < std::min(bytes, from + kBlock); ++at) inBlock += IsContinuation(text[at]) ? 1 : 0;
    continuations += inBlock;
  }
  return static_cast<std::int64_t>(bytes - continuations);
}

/// SQLite's `length`, in place of its own: the triggers that keep count of what each player stores take the length of
/// every save's text, the old and the new, and SQLite's own copies a text bound to a statement to end it with a zero
/// before it counts it byte by byte, which took most of the time of a save's write. This one counts the text where it
/// is, the same.
void LengthFunction(sqlite3_context* context, int, sqlite3_value** arguments) {
  sqlite3_value* value = arguments[0];
  switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
      return;
    case SQLITE_BLOB:
      sqlite3_result_int64(context, sqlite3_value_bytes(value));
      return;
    case SQLITE_TEXT: {
      // The bytes of the text as they are, with no end of zero made for them; the store's text is UTF-8.
      const auto* text = static_cast<const unsigned char*>(sqlite3_value_blob(value));
      sqlite3_result_int64(context, text ? CharactersOf(text, sqlite3_value_bytes(value)) : 0);
      return;
    }
    default: {
      // A number counts the characters of its text.
      const unsigned char* text = sqlite3_value_text(value);
      sqlite3_result_int64(context, text ? CharactersOf(text, sqlite3_value_bytes(value)) : 0);
    }
  }
}

int Bind(sqlite3_stmt* statement, int position, const SqlValue& bound) {
  if (const auto* number = std::get_if<std::int64_t>(&bound.value)) {
    return sqlite3_bind_int64(statement, position, *number);
  }
  if (const auto* text = std::get_if<std::string>(&bound.value)) {
    return sqlite3_bind_text64(statement, position, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  if (const auto* text = std::get_if<std::string_view>(&bound.value)) {
    return sqlite3_bind_text64(statement, position, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, position);
}

Row CurrentRow(sqlite3_stmt* statement) {
  Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const std::int64_t number = sqlite3_column_int64(statement, column);
    const unsigned char* bytes = sqlite3_column_text(statement, column);
    row.cells.push_back(
        {sqlite3_column_name(statement, column), number, TextOf(bytes, sqlite3_column_bytes(statement, column))});
  }
  return row;
}

/// SQLite counts every allocation of every connection under one lock of the process, which the server never asks
/// for: with many readers at once they would queue on that lock for each allocation.
void StopCountingMemory() {
  static std::once_flag once;
  std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

}  // namespace

const Row::Cell& Row::Find(std::string_view column) const {
  const auto found = std::ranges::find(cells, column, &Cell::column);
  if (found == cells.end()) throw std::runtime_error(fmt::format("the row has no column {}", column));
  return *found;
}

Database::Database(const std::filesystem::path& file, Use use) : _file(file) {
  StopCountingMemory();
  try {
    Check(sqlite3_open(file.c_str(), &_connection));
    Check(sqlite3_busy_timeout(_connection, kBusyTimeoutMs));
    Check(sqlite3_create_function(_connection, "secret_hash", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                  SecretHashFunction, nullptr, nullptr));
    Check(sqlite3_create_function(_connection, "length", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                  nullptr, LengthFunction, nullptr, nullptr));
    // Freed pages of a large save are left as they are rather than written over with zeros, which doubled what an
    // overwritten save cost; the rest of a page that a row leaves is still cleared.
    ExecuteAll(fmt::format(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; PRAGMA secure_delete = FAST; "
        "PRAGMA journal_size_limit = {}",
        kKeptLogBytes));
    // The log is copied into the file by `CopyLog`, apart from the writes, so that none waits for that copy.
    Check(sqlite3_wal_autocheckpoint(_connection, 0));
    // Many readers may be open at once, each with a cache of its own: theirs is small, and the system's cache of the
    // file serves them beside it.
    if (use == Use::kReader)
      ExecuteAll(fmt::format("PRAGMA query_only = ON; PRAGMA cache_size = {}", kReaderCacheSize));
    _pageBytes = QueryOne("PRAGMA page_size")->cells.at(0).number;
    _mostPagesWithoutLimit = QueryOne("PRAGMA max_page_count")->cells.at(0).number;
    sqlite3_update_hook(_connection, CountRow, &_addedRows);
  } catch (const std::runtime_error& error) {
    sqlite3_close(_connection);
    throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), error.what()));
  }
}

Database::~Database() {
  for (const auto& [text, compiled] : _compiled) sqlite3_finalize(compiled);
  sqlite3_close(_connection);
}

sqlite3_stmt* Database::Compiled(std::string_view statement, bool& isKept) {
  if (const auto found = _compiled.find(statement); found != _compiled.end()) {
    isKept = true;
    return found->second;
  }
  sqlite3_stmt* compiled = nullptr;
  Check(sqlite3_prepare_v2(_connection, statement.data(), static_cast<int>(statement.size()), &compiled, nullptr));
  // The scripts' statements are a few hundred texts; those made up of values, as the seed's are, are not kept.
  isKept = _compiled.size() < kKeptStatements;
  if (isKept) _compiled.emplace(statement, compiled);
  return compiled;
}

std::vector<Row> Database::Query(std::string_view statement, const std::vector<SqlValue>& values) {
  bool isKept = false;
  sqlite3_stmt* prepared = Compiled(statement, isKept);
  // A kept statement is reset and let go of its values, which it does not own, whatever happens.
  const auto done = [isKept](sqlite3_stmt* used) {
    if (!isKept) {
      sqlite3_finalize(used);
      return;
    }
    sqlite3_reset(used);
    sqlite3_clear_bindings(used);
  };
  const std::unique_ptr<sqlite3_stmt, decltype(done)> owner(prepared, done);

  int position = 0;
  for (const SqlValue& value : values) Check(Bind(prepared, ++position, value));

  std::vector<Row> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(CurrentRow(prepared));
  Check(status);
  return rows;
}

std::optional<Row> Database::QueryOne(std::string_view statement, const std::vector<SqlValue>& values) {
  std::vector<Row> rows = Query(statement, values);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

int Database::Execute(std::string_view statement, const std::vector<SqlValue>& values) {
  Query(statement, values);
  return sqlite3_changes(_connection);
}

std::int64_t Database::TotalChanges() const { return sqlite3_total_changes64(_connection); }

bool Database::IsInTransaction() const { return sqlite3_get_autocommit(_connection) == 0; }

void Database::ExecuteAll(const std::string& statements) {
  Check(sqlite3_exec(_connection, statements.c_str(), nullptr, nullptr, nullptr));
}

Database::Log Database::CopyLog() {
  int logFrames = 0;
  int copiedFrames = 0;
  // A copy that reads the log's header while a commit rewrites it is refused as busy: the commit is done in a moment.
  int status = SQLITE_BUSY;
  for (int tried = 0; tried < kCopyTries && status == SQLITE_BUSY; ++tried) {
    if (tried > 0) std::this_thread::sleep_for(kCopyPause);
    status = sqlite3_wal_checkpoint_v2(_connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
  }
  Check(status);
  return {logFrames * _pageBytes, (logFrames - copiedFrames) * _pageBytes};
}

void Database::RestartLog() {
  Check(sqlite3_wal_checkpoint_v2(_connection, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr));
}

void Database::Check(int status) const {
  if (status == SQLITE_OK || status == SQLITE_DONE) return;
  // SQLite fails a write that meets the limit as it fails any on a failing disk, and the system's error that it keeps
  // may be of a later call: a file of the store that has reached the limit tells it. The rest of its transaction
  // fails with the same error.
  if ((status & 0xff) == SQLITE_IOERR && (sqlite3_system_errno(_connection) == EFBIG || IsAtFileSizeLimit())) {
    _isPastFileSizeLimit = true;
  }
  const bool isPastLimit = _isPastFileSizeLimit;
  if (!IsInTransaction()) _isPastFileSizeLimit = false;
  if (isPastLimit) {
    throw PastFileSizeLimit(fmt::format("{}: {}", sqlite3_errmsg(_connection), std::strerror(EFBIG)));
  }
  // A write that would take the store past the most pages that its file may hold fails as on a full disk, which a
  // full disk tells apart by its system's error.
  if ((status & 0xff) == SQLITE_FULL && _room && sqlite3_system_errno(_connection) != ENOSPC) {
    throw PastFileSizeLimit(fmt::format("{}: the database's file would pass the limit", sqlite3_errmsg(_connection)));
  }
  throw std::runtime_error(sqlite3_errmsg(_connection));
}

void Database::HoldWithinFileSizeLimit() {
  const std::optional<std::uint64_t> limit = PastFileSizeLimit::Limit();
  const std::int64_t mostPages =
      limit ? static_cast<std::int64_t>(std::min<std::uint64_t>(*limit / _pageBytes, _mostPagesWithoutLimit))
            : _mostPagesWithoutLimit;
  // SQLite keeps the most pages at no fewer than the store has.
  if (_heldWithin != limit.value_or(kNoLimit)) {
    ExecuteAll(fmt::format("PRAGMA max_page_count = {}", std::max<std::int64_t>(1, mostPages)));
  }
  _heldWithin = limit.value_or(kNoLimit);
  _room.reset();
  if (!limit) return;
  const std::int64_t kept = std::min(std::max(kFewestPagesKept, mostPages / kPagesPerPageKept), mostPages / 2);
  _room = Room{.mostPages = mostPages,
               .mostUsedPages = mostPages - kept,
               .pages = QueryOne("PRAGMA page_count")->cells.at(0).number};
}

void Database::RequireRoomForGrowth(std::int64_t usedPagesBefore, std::int64_t addedRowsBefore) {
  if (!_room) return;
  const std::int64_t used = UsedPages();
  const bool grew = _addedRows > addedRowsBefore || used > usedPagesBefore + kSplitPages;
  if (used > _room->mostUsedPages && grew) {
    throw PastFileSizeLimit(
        fmt::format("the data would grow into the last {} KiB that the limit lets the database hold",
                    (_room->mostPages - _room->mostUsedPages) * _pageBytes >> 10));
  }
}

std::int64_t Database::UsedPages() {
  return QueryOne("PRAGMA page_count")->cells.at(0).number - QueryOne("PRAGMA freelist_count")->cells.at(0).number;
}

bool Database::IsAtFileSizeLimit() const {
  const std::optional<std::uint64_t> limit = PastFileSizeLimit::Limit();
  if (!limit) return false;
  for (const char* suffix : {"", "-wal"}) {
    std::filesystem::path part = _file;
    part += suffix;
    std::error_code missing;
    const std::uintmax_t bytes = std::filesystem::file_size(part, missing);
    if (!missing && bytes >= *limit) return true;
  }
  return false;
}

Transaction::Transaction(Database& database, bool isWriting) : _database(database) {
  _database._isPastFileSizeLimit = false;
  _database.ExecuteAll(isWriting ? "BEGIN IMMEDIATE" : "BEGIN");
  if (!isWriting) return;
  try {
    _database.HoldWithinFileSizeLimit();
  } catch (...) {
    sqlite3_exec(_database._connection, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

Transaction::~Transaction() {
  const bool open = sqlite3_get_autocommit(_database._connection) == 0;
  if (open) sqlite3_exec(_database._connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() { _database.ExecuteAll("COMMIT"); }

Savepoint::Savepoint(Database& database) : _database(database) {
  if (const std::optional<Database::Room>& room = _database._room) {
    if (room->pages > room->mostPages) {
      throw PastFileSizeLimit(fmt::format("the database holds {} KiB, more than the limit lets its file be",
                                          room->pages * _database._pageBytes >> 10));
    }
    _usedPagesBefore = _database.UsedPages();
  }
  _addedRowsBefore = _database._addedRows;
  _database.ExecuteAll("SAVEPOINT one_write");
}

Savepoint::~Savepoint() {
  if (_isReleased || !_database.IsInTransaction()) return;
  sqlite3_exec(_database._connection, "ROLLBACK TO one_write; RELEASE one_write", nullptr, nullptr, nullptr);
}

void Savepoint::Release() {
  _database.RequireRoomForGrowth(_usedPagesBefore, _addedRowsBefore);
  _database.ExecuteAll("RELEASE one_write");
  _isReleased = true;
}

void WriteTurn::Line::Add(const std::string& address, std::uint64_t ticket) {
  std::deque<std::uint64_t>& tickets = byAddress[address];
  if (tickets.empty()) order.push_back(address);
  tickets.push_back(ticket);
}

std::uint64_t WriteTurn::Line::Next() {
  const std::string address = std::move(order.front());
  order.pop_front();
  const auto found = byAddress.find(address);
  const std::uint64_t ticket = found->second.front();
  found->second.pop_front();
  if (found->second.empty()) {
    byAddress.erase(found);
  } else {
    order.push_back(address);
  }
  return ticket;
}

WriteTurn::Place::Place(WriteTurn& turn, Writer writer) : _turn(turn) {
  const std::scoped_lock lock(_turn._mutex);
  _ticket = _turn._nextTicket++;
  if (!writer.player.empty()) {
    // Behind the player's writes that arrived before it, and before those that arrived after it, but for one that is
    // in line for its turn already.
    std::deque<std::uint64_t>& places = _turn._byPlayer[writer.player];
    auto at = places.end();
    while (at != places.begin() && _turn._placed.at(*std::prev(at)).writer.stamp > writer.stamp) --at;
    if (at == places.begin() && !places.empty() && _turn._placed.at(places.front()).isWaiting) ++at;
    places.insert(at, _ticket);
  }
  _turn._placed.emplace(_ticket, Placed{.writer = std::move(writer)});
}

WriteTurn::Place::~Place() {
  if (!_isUsed) _turn.Leave(_ticket);
}

WriteTurn::Pass::Pass(Place& place) : _place(place) {
  _place._isUsed = true;
  _place._turn.Wait(_place._ticket);
}

WriteTurn::Pass::Pass(Place& place, Write& write) : _place(place) {
  _place._isUsed = true;
  _isHolder = _place._turn.Wait(_place._ticket, &write);
}

WriteTurn::Pass::Pass(WriteTurn& turn, Writer writer)
    : _ownPlace(std::in_place, turn, std::move(writer)), _place(*_ownPlace) {
  _place._isUsed = true;
  _place._turn.Wait(_place._ticket);
}

WriteTurn::Pass::~Pass() {
  if (!_isHolder) return;
  WriteTurn& turn = _place._turn;
  const std::scoped_lock lock(turn._mutex);
  turn.LetGo();
  turn.WakeWrittenFor(_writtenFor);
}

bool WriteTurn::Pass::WriteNextOfGroup(const std::function<bool(const Writer& next)>& mayJoin) {
  WriteTurn& turn = _place._turn;
  std::uint64_t next = 0;
  Write* write = nullptr;
  {
    const std::scoped_lock lock(turn._mutex);
    const std::optional<bool> isLargeNext = turn.IsLargeNext();
    if (!isLargeNext) return false;
    next = *isLargeNext ? turn._large.Peek() : turn._small.Peek();
    const Placed& placed = turn._placed.at(next);
    if (!placed.write || !placed.writer.joinsGroup || !mayJoin(placed.writer)) return false;
    write = placed.write;
    turn.TakeNext(*isLargeNext);
    // Large writes held back wait for this one as for a holder of their own size.
    if (std::exchange(turn._isHolderLarge, *isLargeNext) && !*isLargeNext && turn._isLargeHeld) {
      turn._largeDone.notify_all();
    }
  }
  (*write)();
  // Woken only once its write is committed: woken now, it would wait again for the commit, and take the turn's lock
  // from the holder between two writes of the group.
  _writtenFor.push_back(next);
  return true;
}

void WriteTurn::Pass::LetGroupGo() {
  WriteTurn& turn = _place._turn;
  const std::scoped_lock lock(turn._mutex);
  turn.WakeWrittenFor(_writtenFor);
}

void WriteTurn::WakeWrittenFor(std::vector<std::uint64_t>& tickets) {
  for (const std::uint64_t ticket : tickets) {
    _writtenFor.insert(ticket);
    _wakes.at(ticket)->notify_one();
  }
  tickets.clear();
}

void WriteTurn::LetGo() {
  _holder = 0;
  if (std::exchange(_isHolderLarge, false) && _isLargeHeld) _largeDone.notify_all();
  LetNextIn();
}

WriteTurn::LargeHeld::LargeHeld(WriteTurn& turn) : _turn(turn) {
  std::unique_lock lock(_turn._mutex);
  _turn._isLargeHeld = true;
  _turn._largeDone.wait(lock, [&] { return !_turn._isHolderLarge; });
}

WriteTurn::LargeHeld::~LargeHeld() {
  const std::scoped_lock lock(_turn._mutex);
  _turn._isLargeHeld = false;
  if (_turn._holder == 0) _turn.LetNextIn();
}

std::size_t WriteTurn::Waiting() const {
  const std::scoped_lock lock(_mutex);
  return _waiting;
}

bool WriteTurn::Wait(std::uint64_t ticket, Write* write) {
  std::unique_lock lock(_mutex);
  std::condition_variable wake;
  _wakes.emplace(ticket, &wake);
  Placed& placed = _placed.at(ticket);
  placed.isWaiting = true;
  placed.write = write;
  ++_waiting;
  LineUpIfDue(ticket);
  if (_holder == 0) LetNextIn();
  wake.wait(lock, [&] { return _holder == ticket || _writtenFor.contains(ticket); });
  _wakes.erase(ticket);
  return _writtenFor.erase(ticket) == 0;
}

void WriteTurn::Leave(std::uint64_t ticket) {
  {
    const std::scoped_lock lock(_mutex);
    const auto placed = _placed.find(ticket);
    const std::string player = std::move(placed->second.writer.player);
    _placed.erase(placed);
    if (const auto places = _byPlayer.find(player); places != _byPlayer.end()) {
      const bool wasFirst = places->second.front() == ticket;
      std::erase(places->second, ticket);
      if (places->second.empty()) {
        _byPlayer.erase(places);
      } else if (wasFirst) {
        LineUpIfDue(places->second.front());
      }
    }
    if (_holder == 0) LetNextIn();
  }
}

void WriteTurn::LineUpIfDue(std::uint64_t ticket) {
  const Placed& placed = _placed.at(ticket);
  if (!placed.isWaiting) return;
  const std::string& player = placed.writer.player;
  if (!player.empty() && _byPlayer.at(player).front() != ticket) return;
  (placed.writer.isLarge ? _large : _small).Add(placed.writer.address, ticket);
}

std::optional<bool> WriteTurn::IsLargeNext() const {
  const bool mayLarge = !_large.IsEmpty() && !_isLargeHeld;
  if (_small.IsEmpty() && !mayLarge) return std::nullopt;
  return mayLarge && (_small.IsEmpty() || _smallSinceLarge >= kSmallWritesPerLarge);
}

void WriteTurn::LetNextIn() {
  const std::optional<bool> isLargeNext = IsLargeNext();
  if (!isLargeNext) return;
  _holder = TakeNext(*isLargeNext);
  _isHolderLarge = *isLargeNext;
  _wakes.at(_holder)->notify_one();
}

std::uint64_t WriteTurn::TakeNext(bool isLarge) {
  --_waiting;
  _smallSinceLarge = isLarge ? 0 : _smallSinceLarge + 1;
  const std::uint64_t taken = isLarge ? _large.Next() : _small.Next();

  // It was the first of its player's writes; the next one may line up behind it.
  const auto placed = _placed.find(taken);
  const std::string player = std::move(placed->second.writer.player);
  _placed.erase(placed);
  const auto places = _byPlayer.find(player);
  if (places == _byPlayer.end()) return taken;
  places->second.pop_front();
  if (places->second.empty()) {
    _byPlayer.erase(places);
  } else {
    LineUpIfDue(places->second.front());
  }
  return taken;
}

}  // namespace localserver
