/*
 * Answers the client's requests about a wheel of fortune, with one row of `wheels` per player as
 * the state that the handlers share. LoadCounters empties `spin_reply` and Spin fills it, so a
 * Spin repeated before the next LoadCounters gets the stored answer and is not charged again. No
 * timer turns the day over: a request that goes through LoadWheelOfToday does so in passing, while
 * LoadWheel leaves an old day standing. PaysCurrency works from counters that the client sends
 * with the spin. At the end, kFamily ties the schema and the handlers to their paths.
 */
#include <fmt/format.h>

#include <algorithm>

#include "localserver/Secrets.h"
#include "localserver/scripts/Players.h"
#include "localserver/scripts/WheelStore.h"

namespace localserver {
namespace {

// A guarantee counter with this value takes its slot out of play in PaysCurrency.
constexpr int kExhausted = -1;
// Replaces the table's price for the second spin of a day when the request has Reklama=1.
constexpr int kPriceInsteadOfAdvert = 20;
// Spin's one answer to three cases: the wheel is switched off, the client's price differs, or the
// balance cannot be changed.
constexpr auto kRefused = "false5";

/// The two sectors that give super prizes, and the fields in which the client speaks of each.
struct Slot {
  int sector;
  const char* guaranteeField;
  const char* winsField;
};
// The order matters: LoadCounters and StoreCounters pair index 0 with `wins8` and index 1 with
// `wins9`, and PaysCurrency lets the first slot with a reached guarantee decide.
constexpr Slot kSlots[] = {{8, "GarantSpinCount", "WinCountSlot8"}, {9, "GarantSpinCount2", "WinCountSlot9"}};

/// The calling player's row of `wheels`, made on first use.
Row LoadWheel(const Call& call) {
  const Player player = RequirePlayer(call, "id");
  // The primary key on player_id makes this a no-op for a row that exists, whose `day` may
  // therefore be an old one. It also ensures that the query below finds a row.
  call.db.Execute("INSERT OR IGNORE INTO wheels (player_id, day) VALUES (?, ?)", {player.id, WheelDay(call)});
  return call.db.QueryOne("SELECT * FROM wheels WHERE player_id = ?", {player.id}).value();
}

/// The same, with the spins and the timer of an earlier day cleared.
Row LoadWheelOfToday(const Call& call) {
  // Runs before the row is made: a player without one matches nothing here and then gets a row of
  // today from LoadWheel. `spin_reply`, the guarantees and the bought spins are kept, so a spin
  // repeated across the change of day still gets its first answer.
  call.db.Execute(
      "UPDATE wheels SET day = ?1, spins = 0, timer_runs = 0, end_day = NULL WHERE player_id = ?2 AND day < ?1",
      {WheelDay(call), RequirePlayer(call, "id").id});
  return LoadWheel(call);
}

/// The same, read as `LoadWheelOfToday` would leave it, without storing anything: fresh for a player who has none.
Row WheelOfTodayAsRead(const Call& call) {
  // The join from a one-row SELECT yields a row even for a player without a wheel. Then `day` is
  // NULL, the comparison is not true, and each ELSE branch falls back to the same defaults as the
  // schema, among them 2 for last_sector.
  return call.db
      .QueryOne(R"(
        SELECT ?1 AS player_id, CASE WHEN day < ?2 THEN 0 ELSE ifnull(spins, 0) END AS spins,
               CASE WHEN day < ?2 THEN 0 ELSE ifnull(timer_runs, 0) END AS timer_runs,
               CASE WHEN day < ?2 THEN NULL ELSE end_day END AS end_day, ifnull(last_sector, 2) AS last_sector
        FROM (SELECT 1) LEFT JOIN wheels ON player_id = ?1)",
                {RequirePlayer(call, "id").id, WheelDay(call)})
      .value();
}

/// Today's wheel, for a request that only asks: stored as `LoadWheelOfToday` stores it while the disk has room, and
/// otherwise only read, so that a player on a server short of disk still sees the wheel.
Row WheelOfTodayToAsk(const Call& call) { return call.HasRoom() ? LoadWheelOfToday(call) : WheelOfTodayAsRead(call); }

// ---- Prizes

std::vector<Row> PrizesOf(const Call& call, const Slot& slot) {
  return call.db.Query("SELECT * FROM wheel_prizes WHERE sector = ? ORDER BY position", {slot.sector});
}

// Joins a prize's fields by ":", the prizes of a sector by "-" and the two sectors by "-+". Prizes
// a and b in sector 8 and c in sector 9 give "a-b-+c"; a sector without prizes leaves its side
// empty but keeps the "-+".
std::string PrizeLists(const Call& call) {
  std::vector<std::string> groups;
  for (const Slot& slot : kSlots) {
    std::vector<std::string> entries;
    for (const Row& prize : PrizesOf(call, slot)) {
      entries.push_back(fmt::format("{}:{}:{}:{}:{}:{}:{}", prize.Text("items"), prize.Text("more_items"),
                                    prize.Text("address"), prize.Text("name_ru"), prize.Text("name_en"),
                                    prize.Text("makeup"), prize.Text("accessories")));
    }
    groups.push_back(fmt::format("{}", fmt::join(entries, "-")));
  }
  return fmt::format("{}", fmt::join(groups, "-+"));
}

std::string ExchangeRecord(const Call& call) {
  const Player player = RequirePlayer(call, "id");
  if (call.Int("GetOrSet") == 1) {
    call.RequireRoom();
    // Flags can add to the record but not take away: "0-1-0-1" records positions 1 and 3, and the
    // zeros change nothing. The reply is read afterwards, so it includes what was just added.
    const std::vector<int> flags = ParseFlags(call.Text("RestoredString"), '-');
    for (int position = 0; position < std::ssize(flags); ++position) {
      if (flags[position] != 0) RecordPrize(call, player.id, position);
    }
  }
  return RestoreRecord(call, player.id);
}

Reply StoreRecordCopy(Call& call) {
  // Parsing first turns each number into 0 or 1, so "2-0" is stored as "1-0". The record in
  // `won_prizes` is not touched.
  const std::vector<int> flags = ParseFlags(call.Text("RestoreString"), '-');
  call.db.Execute("REPLACE INTO restored_prizes VALUES (?, ?)",
                  {RequirePlayer(call, "id").id, fmt::format("{}", fmt::join(flags, "-"))});
  return "true";
}

// ---- Guarantees

/// One for each of the slot's prizes, joined by ":".
std::string WonFlags(const Call& call, const Slot& slot, const std::string& text) {
  std::vector<int> flags = ParseFlags(text, ':');
  // Cuts or pads the flags to the number of prizes now in the table, and keeps at least one. With
  // three prizes "1" becomes "1:0:0", with two "1:0:1" becomes "1:0", and with none the text is a
  // single flag.
  flags.resize(std::max<size_t>(PrizesOf(call, slot).size(), 1));
  return fmt::format("{}", fmt::join(flags, ":"));
}

/// Comes before every spin, and so tells a new spin from the repeat of the last.
Reply LoadCounters(Call& call) {
  // LoadWheel rather than LoadWheelOfToday, because clearing the old day here would make
  // `isNewDay` below false every time.
  const int playerId = LoadWheel(call).Int("player_id");
  // The client's guarantees are taken only while the columns are NULL; from then on the stored
  // values win, until StoreCounters overwrites them.
  call.db.Execute(
      R"(UPDATE wheels SET spin_reply = '', guarantee8 = ifnull(guarantee8, ?), guarantee9 = ifnull(guarantee9, ?)
                     WHERE player_id = ?)",
      {call.Int("GarantSpinCount"), call.Int("GarantSpinCount2"), playerId});
  const Row wheel = LoadWheel(call);
  // True for a row that still carries an earlier day's spins. Once a request through
  // LoadWheelOfToday has cleared them, it is false.
  const bool isNewDay = wheel.Int("day") < WheelDay(call) && wheel.Int("spins") > 0;
  // An answer may read "3;10;12;5+1:0;0:0+false": paid spins, both guarantees and bought spins,
  // then the flags of each slot, then the new day.
  return fmt::format("{};{};{};{}+{};{}+{}", wheel.Int("paid_spins"), wheel.Int("guarantee8"), wheel.Int("guarantee9"),
                     wheel.Int("bought_spins"), WonFlags(call, kSlots[0], wheel.Text("wins8")),
                     WonFlags(call, kSlots[1], wheel.Text("wins9")), isNewDay);
}

Reply StoreCounters(Call& call) {
  const int playerId = LoadWheel(call).Int("player_id");
  // Unlike LoadCounters, this replaces the guarantees outright. It leaves `spin_reply` alone, so a
  // repeat of the last spin is still recognised afterwards.
  call.db.Execute(
      "UPDATE wheels SET paid_spins = ?, guarantee8 = ?, guarantee9 = ?, wins8 = ?, wins9 = ? WHERE player_id = ?",
      {call.Int("CurrentSpinCount", 0), call.Int("GarantSpinCount"), call.Int("GarantSpinCount2"),
       WonFlags(call, kSlots[0], call.Text("WinCountSlot8")), WonFlags(call, kSlots[1], call.Text("WinCountSlot9")),
       playerId});
  return "true";
}

// ---- Spinning

int PriceOf(const Call& call, int spinsTaken) {
  if (spinsTaken == 1 && call.Int("Reklama") == 1) return kPriceInsteadOfAdvert;
  // The highest threshold not above the spins taken sets the price. With rows 0:0, 1:50 and 3:100,
  // a player who has taken 2 spins pays 50. The first spin of a day needs a row with after_spins
  // 0.
  return call.db
      .QueryOne("SELECT price FROM wheel_prices WHERE after_spins <= ? ORDER BY after_spins DESC", {spinsTaken})
      .value()
      .Int("price");
}

Row DrawSector(const Call& call) {
  const int total = call.db.QueryOne("SELECT sum(weight) AS total FROM wheel_sectors").value().Int("total");
  // With a total of 0 no sector's reach could exceed the draw, and the query below would find
  // nothing.
  if (total <= 0) throw std::runtime_error("no sector of the wheel has a weight");
  // `reach` is the running sum of the weights, and the first sector whose reach exceeds the draw
  // wins. Weights 5, 0 and 15 give reaches 5, 5 and 20: a draw of 4 picks the first sector, a draw
  // of 5 the third. A sector of weight 0 is never picked, as it adds nothing to the reach before
  // it.
  return call.db
      .QueryOne(R"(SELECT * FROM (SELECT *, sum(weight) OVER (ORDER BY sector) AS reach FROM wheel_sectors)
                   WHERE reach > ? ORDER BY sector)",
                {call.random.Below(total)})
      .value();
}

/// Whether the client, going by the counters that it sent, will pay the sector's currency and no super prize.
bool PaysCurrency(const Call& call, int sector) {
  const auto isLive = [&](const Slot& slot) { return call.Int(slot.guaranteeField) != kExhausted; };
  const auto isHit = [&](const Slot& slot) { return isLive(slot) && slot.sector == sector; };
  // Landing on a live slot's own sector means a super prize. An exhausted slot's sector pays its
  // currency like the others.
  if (std::ranges::any_of(kSlots, isHit)) return false;

  // On any other sector a guarantee may still fall due: with GarantSpinCount 10, it does from
  // CurrentSpinCount 10 on.
  const Slot* guaranteed = std::ranges::find_if(kSlots, [&](const Slot& slot) {
    return isLive(slot) && call.Int("CurrentSpinCount") >= call.Int(slot.guaranteeField);
  });
  // A guarantee that is due replaces the currency only while a prize is left to win, that is,
  // while a flag is 0. "1:0" pays no currency, "1:1" does.
  return guaranteed == std::end(kSlots) ||
         std::ranges::count(ParseFlags(call.Text(guaranteed->winsField), ':'), 0) == 0;
}

Reply Spin(Call& call) {
  const Player player = RequirePlayer(call, "id");
  const Row wheel = LoadWheelOfToday(call);
  // Must come before the price check: the first run has already raised `spins`, so the price of a
  // repeat could differ and the spin be refused.
  if (!wheel.Text("spin_reply").empty()) return wheel.Text("spin_reply");

  const int price = PriceOf(call, wheel.Int("spins"));
  // The client names the price it showed. A mismatch, for instance after the day has changed, is
  // refused rather than charged at another price.
  if (call.IntSetting("wheel_enabled") == 0 || call.Int("Price") != price) return kRefused;
  // The price is taken before the draw, so a player who cannot pay leaves no spin recorded.
  if (!ChangeBalances(call, player.id, -price, 0)) return kRefused;

  const Row sector = DrawSector(call);
  if (PaysCurrency(call, sector.Int("sector")))
    ChangeBalances(call, player.id, sector.Int("emeralds"), sector.Int("keys"));
  const std::string reply = "True@" + sector.Text("sector");
  // A free spin raises `spins` but not `bought_spins`. Storing the reply here is what lets a
  // repeat return at the top of this method.
  call.db.Execute(R"(UPDATE wheels SET spins = spins + 1, bought_spins = bought_spins + (? > 0), paid_spins = ?,
                     last_sector = ?, spin_reply = ? WHERE player_id = ?)",
                  {price, call.Int("CurrentSpinCount", 0), sector.Int("sector"), reply, player.id});
  return reply;
}

// Compares and reserves nothing; Spin works out the price and charges it by itself.
Reply CheckPrice(Call& call) { return RequirePlayer(call, "id").emeralds >= call.Int("Price", 0) ? "True" : "False"; }

Reply StoreLastSector(Call& call) {
  const int playerId = LoadWheel(call).Int("player_id");
  call.db.Execute("UPDATE wheels SET last_sector = ? WHERE player_id = ?", {call.Int("LastGiftNumber", 0), playerId});
  return "true";
}

Reply ListSectorAmounts(Call& call) {
  std::string amounts;
  for (const Row& sector : call.db.Query("SELECT * FROM wheel_sectors ORDER BY sector")) {
    // Two sectors paying 10 emeralds and 2 keys give "10;0;0;2;", with a ";" after the last number
    // too.
    amounts += fmt::format("{};{};", sector.Int("emeralds"), sector.Int("keys"));
  }
  return amounts;
}

// ---- The day

std::string ExchangeDayStatus(const Call& call) {
  // Any value but 1 stores the timer flag first; both cases then answer from the row, so a request
  // that stores sees its own change. A running timer after 3 spins reads "1:3".
  if (call.Int("isGet") != 1) {
    call.RequireRoom();
    const int playerId = LoadWheelOfToday(call).Int("player_id");
    call.db.Execute("UPDATE wheels SET timer_runs = ? WHERE player_id = ?", {call.Int("isTimeRunning") != 0, playerId});
  }
  const Row wheel = WheelOfTodayToAsk(call);
  return fmt::format("{}:{}", wheel.Int("timer_runs"), wheel.Int("spins"));
}

Reply ExchangeEndDay(Call& call) {
  if (call.Int("isGet") == 1) return WheelOfTodayToAsk(call).Text("end_day");
  call.RequireRoom();
  const Row wheel = LoadWheelOfToday(call);
  call.db.Execute("UPDATE wheels SET end_day = ? WHERE player_id = ?",
                  {call.Int("timerDatePost", 1), wheel.Int("player_id")});
  return "true";
}

/// Only a day that has really ended is cleared, so a late repeat gives no second free spin.
Reply EndDay(Call& call) {
  LoadWheelOfToday(call);
  return "true";
}

Reply Open(Call& call) {
  // Both exchanges may write, each by its own field of the same request. Calling them ahead of the
  // format call fixes their order, which C++ leaves open among arguments.
  const std::string record = ExchangeRecord(call);
  const std::string day = ExchangeDayStatus(call);
  return fmt::format("{}@{}@{}@{}", PrizeLists(call), record, WheelOfTodayToAsk(call).Int("last_sector"), day);
}

Reply Acknowledge(Call& call) {
  NamedPlayer(call, "id");
  return "true";
}

Reply DrawWithoutSpinning(Call& call) {
  RequirePlayer(call, "id");
  // Draws with the same weights as Spin, but charges nothing, pays nothing and leaves the player's
  // wheel as it was.
  return DrawSector(call).Text("sector");
}

// Tables that exist are left as they are, so a column added here does not reach an existing
// database. The code leans on the checks: DrawSector needs weights that never lower the running
// sum, and RestoreRecord uses `position` as an index. The guarantees may be NULL so that
// LoadCounters can tell that none was stored.
constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS wheel_sectors (
    sector INTEGER PRIMARY KEY,
    weight INTEGER NOT NULL CHECK (weight >= 0),
    emeralds INTEGER NOT NULL DEFAULT 0,
    keys INTEGER NOT NULL DEFAULT 0);
  CREATE TABLE IF NOT EXISTS wheel_prices (after_spins INTEGER PRIMARY KEY, price INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS wheel_prizes (
    position INTEGER PRIMARY KEY CHECK (position >= 0),
    sector INTEGER,
    items TEXT NOT NULL DEFAULT '0',
    more_items TEXT NOT NULL DEFAULT '0',
    makeup TEXT NOT NULL DEFAULT '0',
    accessories TEXT NOT NULL DEFAULT '0',
    address TEXT, name_en TEXT, name_ru TEXT);
  CREATE TABLE IF NOT EXISTS won_prizes (
    player_id INTEGER REFERENCES players ON DELETE CASCADE,
    position INTEGER,
    PRIMARY KEY (player_id, position));
  CREATE TABLE IF NOT EXISTS wheels (
    player_id INTEGER PRIMARY KEY REFERENCES players ON DELETE CASCADE,
    day INTEGER NOT NULL,
    spins INTEGER NOT NULL DEFAULT 0,
    timer_runs INTEGER NOT NULL DEFAULT 0,
    end_day INTEGER,
    last_sector INTEGER NOT NULL DEFAULT 2,
    spin_reply TEXT NOT NULL DEFAULT '',
    paid_spins INTEGER NOT NULL DEFAULT 0,
    bought_spins INTEGER NOT NULL DEFAULT 0,
    guarantee8 INTEGER, guarantee9 INTEGER,
    wins8 TEXT, wins9 TEXT))";

// GetLastGiftNumber110424.php is a plain entry although it only asks, and LoadWheel may insert the
// player's row on its behalf.
const ScriptFamily kFamily(
    kSchema,
    {
        ScriptFamily::Reading("VeskaPhp/DisableFortuneWheelTechnicalUpdate101125.php",
                              [](Call& call) -> Reply {
                                return call.IntSetting("wheel_enabled") != 0 ? "true" : "false";
                              }),
        ScriptFamily::Reading("VeskaPhp/ServerTime.php",
                              [](Call& call) -> Reply { return call.LocalTimeText("%m-%d-%Y %H:%M:%S"); }),
        ScriptFamily::GettingOrSetting("VeskaPhp/OpenFortuneWheel.php", Open),
        {"VeskaPhp/PostSpinCountNew.php", LoadCounters},
        {"VeskaPhp/UpdateSpinCountNew.php", StoreCounters},
        ScriptFamily::Reading("0211Php/PriceCheck.php", CheckPrice),
        {"VeskaPhp/SpinFortuneWheel.php", Spin},
        {"VeskaPhp/PostLastGiftNumber110424.php", StoreLastSector},
        {"VeskaPhp/GetLastGiftNumber110424.php", [](Call& call) { return LoadWheel(call).Text("last_sector"); }},
        ScriptFamily::GettingOrSetting("VeskaPhp/SetOrGetTimeIsRunnigValue100424.php", ExchangeDayStatus),
        ScriptFamily::GettingOrSetting("VeskaPhp/CreateOrGetDateTimerFortune.php", ExchangeEndDay),
        {"VeskaPhp/ResetSpinCountFromTimer100424.php", EndDay},
        ScriptFamily::GettingOrSetting("VeskaPhp/RestoredSuperPrize280425.php", ExchangeRecord),
        {"VeskaPhp/RestoreStatistic.php", StoreRecordCopy},
        ScriptFamily::Reading("VeskaPhp/GetThingsArrayNew.php", PrizeLists),
        ScriptFamily::Reading("VeskaPhp/GetBrilliantAndKeyRewardValueFromServer.php", ListSectorAmounts),
        {"VeskaPhp/NewRandomFortune11042.php", DrawWithoutSpinning},
        ScriptFamily::Reading("VeskaPhp/PerehodShopIzumrudi.php", Acknowledge),
        ScriptFamily::Reading("VeskaPhp/FortuneStatistic.php", Acknowledge),
        ScriptFamily::Reading("0211Php/NewGetRewardPhp110424.php", Acknowledge),
        ScriptFamily::Reading("VeskaPhp/GetFortuneDescription.php", [](Call&) -> Reply { return ""; }),
    });

}  // namespace
}  // namespace localserver
