#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "localserver/Database.h"
#include "localserver/PastFileSizeLimit.h"
#include "tests/engine/FilledDisk.h"

namespace localserver {
namespace {

/// The integer that a statement gives on a connection of SQLite's own, without the server's functions.
std::int64_t OnPlainSqlite(const std::filesystem::path& file, const std::string& statement) {
  sqlite3* connection = nullptr;
  sqlite3_stmt* prepared = nullptr;
  EXPECT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
  EXPECT_EQ(sqlite3_prepare_v2(connection, statement.c_str(), -1, &prepared, nullptr), SQLITE_OK) << statement;
  EXPECT_EQ(sqlite3_step(prepared), SQLITE_ROW) << statement;
  const std::int64_t value = sqlite3_column_int64(prepared, 0);
  sqlite3_finalize(prepared);
  sqlite3_close(connection);
  return value;
}

TEST(Database, CountsTheLengthOfTextAsSqliteItselfDoes) {
  // What each player stores is counted by triggers with `length`, in databases counted by SQLite's own function so
  // far: the server's must give the same for every text, however malformed, and for what is not text.
  std::string name = testing::TempDir() + "fablewick-length-XXXXXX";
  const std::filesystem::path folder = mkdtemp(name.data());
  const std::filesystem::path file = folder / "lengths.db";
  const std::vector<std::pair<const char*, std::string>> texts = {
      {"empty", ""},
      {"ASCII", std::string(100'000, 's')},
      {"two-byte", "Ёжик в тумане"},
      {"three- and four-byte", "日本 🙂 x"},
      {"long and mixed", std::string(70'000, 'a') + "Ж" + std::string(1'000, 'b') + "€🙂"},
      {"a lone continuation byte first",
       "\x80"
       "abc"},
      {"continuation bytes after ASCII",
       "a\x80\x80"
       "b\xc3\xa9"},
      {"a lead byte without its continuation", "ab\xc3"},
      {"continuation bytes after a lead byte run on", "\xc3\xa9\xa9\xa9\xa9z"},
      {"bytes that never begin UTF-8", "\xff\xfe\x80\xc0\x80"},
      {"a zero byte", std::string("ab\0cd\xc3\xa9", 7)},
  };
  const std::vector<std::pair<const char*, const char*>> others = {
      {"nothing", "NULL"}, {"bytes", "x'00c3a9'"}, {"a whole number", "12345"}, {"a fraction", "-1.5"}};
  {
    Database database(file);
    database.ExecuteAll(R"(
      CREATE TABLE texts (label TEXT, text TEXT);
      CREATE TABLE counted (label TEXT, length INTEGER);
      CREATE TRIGGER text_added AFTER INSERT ON texts BEGIN
        INSERT INTO counted VALUES (NEW.label, length(NEW.text)); END)");
    for (const auto& [label, text] : texts) database.Execute("INSERT INTO texts VALUES (?, ?)", {label, text});
    for (const auto& [label, value] : others) {
      database.Execute(fmt::format("INSERT INTO counted SELECT '{}', length({})", label, value));
    }
  }
  for (const auto& [label, text] : texts) {
    EXPECT_EQ(OnPlainSqlite(file, fmt::format("SELECT length FROM counted WHERE label = '{}'", label)),
              OnPlainSqlite(file, fmt::format("SELECT length(text) FROM texts WHERE label = '{}'", label)))
        << label;
  }
  for (const auto& [label, value] : others) {
    EXPECT_EQ(OnPlainSqlite(file, fmt::format("SELECT ifnull(length, -1) FROM counted WHERE label = '{}'", label)),
              OnPlainSqlite(file, fmt::format("SELECT ifnull(length({}), -1)", value)))
        << label;
  }
  std::filesystem::remove_all(folder);
}

/// A store of rows of text in a folder of its own, written as the server writes: each write in a transaction and a
/// savepoint of its own, and the log copied after each commit by a connection of its own.
class LimitedStore {
 public:
  LimitedStore() {
    std::string name = testing::TempDir() + "fablewick-limit-XXXXXX";
    _folder = mkdtemp(name.data());
    _writer.emplace(_folder / "store.db");
    _copier.emplace(_folder / "store.db");
    _writer->ExecuteAll("CREATE TABLE rows (id INTEGER PRIMARY KEY, body TEXT)");
  }
  ~LimitedStore() {
    _copier.reset();
    _writer.reset();
    std::filesystem::remove_all(_folder);
  }
  LimitedStore(const LimitedStore&) = delete;
  LimitedStore& operator=(const LimitedStore&) = delete;

  /// Whether the row was written; false when the write was refused as past the limit. What was committed must be
  /// copied into the file whole, and the log then starts again.
  bool Write(int id, std::size_t bytes, char fill) {
    try {
      Transaction transaction(*_writer);
      Savepoint savepoint(*_writer);
      _writer->Execute("INSERT INTO rows VALUES (?1, ?2) ON CONFLICT DO UPDATE SET body = ?2",
                       {id, std::string(bytes, fill)});
      savepoint.Release();
      transaction.Commit();
    } catch (const PastFileSizeLimit&) {
      return false;
    }
    EXPECT_EQ(_copier->CopyLog().uncopiedBytes, 0) << "the write of row " << id;
    _copier->RestartLog();
    return true;
  }

  std::string Body(int id) {
    const std::optional<Row> row = _writer->QueryOne("SELECT body FROM rows WHERE id = ?", {id});
    return row ? row->Text("body") : "";
  }

  std::uintmax_t FileBytes() const { return std::filesystem::file_size(_folder / "store.db"); }

 private:
  std::filesystem::path _folder;
  std::optional<Database> _writer;
  std::optional<Database> _copier;
};

TEST(Database, UnderALimitOnFileSizeTheStoreTakesWhatItsFileCanHoldAndTheWritesInItsRoomGoOn) {
  constexpr std::size_t kLimit = 512 << 10;
  constexpr std::size_t kRowBytes = 40 << 10;
  LimitedStore store;
  {
    const engine::FilledDisk limit(kLimit);
    int stored = 0;
    while (stored < 40 && store.Write(stored, kRowBytes, 'a')) ++stored;
    EXPECT_LT(stored, 40) << "the rows outgrew the limit";
    EXPECT_GT(stored, 8);
    EXPECT_LE(store.FileBytes(), kLimit);
    // Rewrites of rows in the room that they have, and shorter ones, round after round.
    for (int round = 0; round < 30; ++round) {
      const int id = round % stored;
      const std::size_t bytes = round % 3 == 0 ? 1 << 10 : kRowBytes;
      const char fill = static_cast<char>('b' + round % 20);
      ASSERT_TRUE(store.Write(id, bytes, fill)) << "round " << round;
      EXPECT_EQ(store.Body(id), std::string(bytes, fill));
    }
    EXPECT_FALSE(store.Write(100, 1 << 20, 'x')) << "more than the room freed";
    EXPECT_LE(store.FileBytes(), kLimit);
  }
  EXPECT_TRUE(store.Write(100, 1 << 20, 'x')) << "once the limit is lifted";
  EXPECT_EQ(store.Body(100).size(), std::size_t{1} << 20);
}

TEST(Database, DataGrownToALimitOnFileSizeLeaveRoomForTheWritesInPlaceThatSplitAPage) {
  LimitedStore store;
  const engine::FilledDisk limit(512 << 10);
  int large = 0;
  while (store.Write(large, 40 << 10, 'a')) ++large;
  // Small rows, as of new players, until they fill whatever room the large ones left.
  std::vector<int> small;
  for (int id = 1000, refused = 0; refused < 20; ++id) {
    if (store.Write(id, 100 + (id * 37) % 400, 's')) {
      small.push_back(id);
    } else {
      ++refused;
    }
  }
  ASSERT_GT(small.size(), 10u);
  // Rows a little longer or shorter than they were, which now and then split a full page.
  int refused = 0;
  for (int round = 0; round < 1000; ++round) {
    refused += store.Write(small.at((round * 7919) % small.size()), 100 + (round * 53) % 400, 'u') ? 0 : 1;
  }
  EXPECT_EQ(refused, 0);
}

TEST(Database, AStoreLargerThanALimitOnFileSizeTakesNoWriteUntilTheLimitIsRaised) {
  LimitedStore store;
  ASSERT_TRUE(store.Write(1, 1 << 20, 'a'));
  ASSERT_TRUE(store.Write(2, 10, 'b'));
  {
    const engine::FilledDisk limit(256 << 10);
    EXPECT_FALSE(store.Write(2, 10, 'c')) << "a write that the file might never take";
    EXPECT_EQ(store.Body(1).size(), std::size_t{1} << 20) << "reads go on";
  }
  {
    const engine::FilledDisk limit(4 << 20);
    EXPECT_TRUE(store.Write(2, 10, 'd'));
  }
  EXPECT_EQ(store.Body(2), std::string(10, 'd'));
}

struct Writer {
  std::string name;
  std::string address;
  bool isLarge = false;
  std::string player;
  std::int64_t stamp = 0;
};

/// Lets the writers queue up one after another while the turn is held, then gives it up, and tells the order in
/// which they wrote.
std::vector<std::string> OrderOfTurns(const std::vector<Writer>& writers) {
  WriteTurn turn;
  std::vector<std::string> order;
  std::vector<std::jthread> threads;
  {
    const WriteTurn::Pass held(turn, {.address = "holder", .isLarge = true});
    for (const Writer& writer : writers) {
      threads.emplace_back([&turn, &order, writer] {
        const WriteTurn::Pass pass(turn, {writer.address, writer.player, writer.isLarge, writer.stamp});
        order.push_back(writer.name);
      });
      while (turn.Waiting() < threads.size()) std::this_thread::yield();
    }
  }
  threads.clear();
  return order;
}

TEST(WriteTurn, SmallWritesGoFirstAndLargeOnesTakeTurnsByAddress) {
  EXPECT_EQ(OrderOfTurns({{"a1", "a", true},
                          {"a2", "a", true},
                          {"a3", "a", true},
                          {"b1", "b", true},
                          {"c1", "c", false},
                          {"a4", "a", false}}),
            (std::vector<std::string>{"c1", "a4", "a1", "b1", "a2", "a3"}));

  // Small writes from one address take turns with those of others too.
  EXPECT_EQ(OrderOfTurns({{"a1", "a"}, {"a2", "a"}, {"a3", "a"}, {"b1", "b"}}),
            (std::vector<std::string>{"a1", "b1", "a2", "a3"}));
}

TEST(WriteTurn, OnePlayersWritesKeepTheirOrderFromAnyAddress) {
  // Player 1 writes from the addresses a and d, player 2 from b, player 3 from c. Small before large and turns by
  // address hold between players; each player's writes go in the order in which they came.
  EXPECT_EQ(OrderOfTurns({{"1 large", "a", true, "1"},
                          {"2 large", "b", true, "2"},
                          {"1 small", "a", false, "1"},
                          {"3 small", "c", false, "3"},
                          {"1 small from d", "d", false, "1"},
                          {"1 large from d", "d", true, "1"},
                          {"2 small", "b", false, "2"}}),
            (std::vector<std::string>{"3 small", "1 large", "1 small", "1 small from d", "2 large", "2 small",
                                      "1 large from d"}));
}

TEST(WriteTurn, APlaceTakenBeforeThePreparationKeepsThePlayersLaterWritesBehindIt) {
  for (const bool isGivenUp : {false, true}) {
    WriteTurn turn;
    std::mutex orderMutex;
    std::vector<std::string> order;
    const auto write = [&](const char* name) {
      const std::scoped_lock lock(orderMutex);
      order.push_back(name);
    };
    std::atomic<bool> hasLaterGone = false;
    std::optional<WriteTurn::Place> earlier(std::in_place, turn, WriteTurn::Writer{"a", "1", true});
    std::jthread later([&] {
      const WriteTurn::Pass pass(turn, {"b", "1", false});
      write("later");
      hasLaterGone = true;
    });
    // The turn is free, and still the later write waits while the earlier one prepares; another player's goes on.
    while (turn.Waiting() == 0 && !hasLaterGone) std::this_thread::yield();
    {
      const WriteTurn::Pass other(turn, {"c", "2", false});
      write("other");
    }
    if (isGivenUp) {
      earlier.reset();
    } else {
      const WriteTurn::Pass pass(*earlier);
      write("earlier");
    }
    later.join();
    EXPECT_EQ(order, (isGivenUp ? std::vector<std::string>{"other", "later"}
                                : std::vector<std::string>{"other", "earlier", "later"}));
  }
}

TEST(WriteTurn, APlayersWriteGoesBeforeThoseThatArrivedAfterItThoughItTookItsPlaceLater) {
  WriteTurn turn;
  std::vector<std::string> order;
  // The later write prepares while the earlier one takes its place, which goes at once.
  std::optional<WriteTurn::Place> later(std::in_place, turn, WriteTurn::Writer{"a", "1", true, 20});
  std::jthread([&] {
    const WriteTurn::Pass pass(turn, {"b", "1", false, 10});
    order.push_back("earlier");
  }).join();
  {
    const WriteTurn::Pass pass(*later);
    order.push_back("later");
  }
  EXPECT_EQ(order, (std::vector<std::string>{"earlier", "later"}));

  // One that is next in line already keeps its turn; the others of the player are ordered by arrival behind it.
  EXPECT_EQ(OrderOfTurns({{"next", "a", false, "1", 30},
                          {"third", "b", false, "1", 25},
                          {"second", "c", false, "1", 10},
                          {"other", "d", false, "2", 40}}),
            (std::vector<std::string>{"next", "other", "second", "third"}));
}

TEST(WriteTurn, ALargeWriteWaitsForNoMoreThanSixteenSmallOnes) {
  std::vector<Writer> writers = {{"large", "a", true}};
  for (int small = 0; small < 20; ++small) writers.push_back({std::to_string(small), std::to_string(small)});
  const std::vector<std::string> order = OrderOfTurns(writers);
  EXPECT_EQ(std::ranges::find(order, "large") - order.begin(), 16);
}

TEST(WriteTurn, TheHolderWritesForTheWritersOfAGroupWhoseTurnComesAndForNoOther) {
  WriteTurn turn;
  std::vector<std::string> order;
  const auto any = [](const WriteTurn::Writer&) { return true; };
  std::optional<WriteTurn::Pass> first(std::in_place, turn, WriteTurn::Writer{.address = "a", .joinsGroup = true});
  EXPECT_FALSE(first->WriteNextOfGroup(any)) << "no one waits";
  std::atomic<bool> wasHolder = true;
  std::atomic<bool> hasGoneOn = false;
  std::jthread grouped([&] {
    WriteTurn::Place place(turn, {.address = "b", .joinsGroup = true});
    WriteTurn::Write write = [&] { order.push_back("grouped"); };
    const WriteTurn::Pass pass(place, write);
    wasHolder = pass.IsHolder();
    hasGoneOn = true;
  });
  while (turn.Waiting() == 0) std::this_thread::yield();
  EXPECT_FALSE(first->WriteNextOfGroup([](const WriteTurn::Writer& next) { return next.address != "b"; }))
      << "the group would not take it";
  EXPECT_TRUE(first->WriteNextOfGroup(any));
  // Its write is not yet committed: it goes on once the holder lets the group go.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(hasGoneOn);
  first->LetGroupGo();
  grouped.join();
  EXPECT_FALSE(wasHolder);

  // As the log's copy or an operator's statement, which must find no transaction open: it waits for the turn.
  std::atomic<bool> hasOutsiderWritten = false;
  std::jthread outsider([&] {
    const WriteTurn::Pass pass(turn, {.address = "c"});
    hasOutsiderWritten = true;
  });
  while (turn.Waiting() == 0) std::this_thread::yield();
  EXPECT_FALSE(first->WriteNextOfGroup(any));
  EXPECT_FALSE(hasOutsiderWritten);
  first.reset();
  outsider.join();
  EXPECT_TRUE(hasOutsiderWritten);
  EXPECT_EQ(order, (std::vector<std::string>{"grouped"}));
}

TEST(WriteTurn, WhileLargeWritesAreHeldSmallOnesGoOn) {
  WriteTurn turn;
  std::atomic<int> written = 0;
  std::optional<WriteTurn::LargeHeld> held(turn);
  std::jthread large([&] {
    const WriteTurn::Pass pass(turn, {.address = "a", .isLarge = true});
    written += 10;
  });
  while (turn.Waiting() == 0) std::this_thread::yield();
  {
    const WriteTurn::Pass small(turn, {.address = "b"});
    ++written;
  }
  EXPECT_EQ(written, 1);
  held.reset();
  large.join();
  EXPECT_EQ(written, 11);
}

}  // namespace
}  // namespace localserver
