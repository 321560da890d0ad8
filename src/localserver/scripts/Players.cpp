/*
 * Finds players, checks that a caller is the player it names, and creates players and changes
 * their balances. The lookups end in ToPlayer, so a row that is not there comes back as an empty
 * optional. RequirePlayer and ProvesToBe build on them, trying a device id before the bearer
 * token; the first throws when nothing fits, the second answers false. Balance limits are kept
 * inside the SQL statement, not in C++.
 */
#include "localserver/scripts/Players.h"

#include "localserver/scripts/Tokens.h"

#include <fmt/format.h>

namespace localserver {
namespace {

// Ids are never reused: a deleted player's id may still be stored on a phone.
constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS players (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    device TEXT UNIQUE,
    email TEXT UNIQUE,
    state INTEGER NOT NULL DEFAULT 0,
    blocked INTEGER NOT NULL DEFAULT 0,
    emeralds INTEGER NOT NULL,
    keys INTEGER NOT NULL,
    login_day INTEGER NOT NULL DEFAULT 0,
    rewarded_on INTEGER NOT NULL DEFAULT 0))";

const ScriptFamily kTables(kSchema, {});

// Reads its columns by name, so a query passed here must yield them all, as `SELECT *` and
// `RETURNING *` do.
std::optional<Player> ToPlayer(const std::optional<Row>& row) {
  if (!row) return std::nullopt;
  return Player{.id = row->Int("id"),
                .email = row->Text("email"),
                .state = static_cast<DeviceState>(row->Int("state")),
                .isBlocked = row->Int("blocked") != 0,
                .emeralds = row->Int("emeralds"),
                .keys = row->Int("keys"),
                .loginDay = row->Int("login_day"),
                .rewardedOn = row->Int("rewarded_on")};
}

}  // namespace

// Login day 3, claimed on server day 200, gives "3-200".
std::string Player::DailyRecord() const { return fmt::format("{}-{}", loginDay, rewardedOn); }

const std::string& DeviceId(const Call& call) {
  const std::string& deviceId = call.Text("OurId");
  if (deviceId.empty()) FailMalformed("OurId");
  return deviceId;
}

std::optional<std::string> SentDeviceId(const Call& call, const std::string& deviceField) {
  std::optional<std::string> deviceId = call.OptionalText(deviceField);
  // An empty field counts as not sent, so RequirePlayer goes on to the token instead of looking up
  // the hash of an empty id.
  if (deviceId && deviceId->empty()) return std::nullopt;
  return deviceId;
}

std::optional<Player> FindPlayer(const Call& call, int id) {
  return ToPlayer(call.db.QueryOne("SELECT * FROM players WHERE id = ?", {id}));
}

std::optional<Player> FindPlayerByEmail(const Call& call, const std::string& email) {
  // Only the argument is normalised: an address stored with capitals or outer spaces would not be
  // found.
  return ToPlayer(call.db.QueryOne("SELECT * FROM players WHERE email = lower(trim(?))", {email}));
}

std::optional<Player> FindPlayerByDevice(const Call& call, const std::string& deviceId) {
  // The column is matched against the hash, so whatever fills `device` must store `secret_hash` of
  // the id.
  return ToPlayer(call.db.QueryOne("SELECT * FROM players WHERE device = secret_hash(?)", {deviceId}));
}

bool IsOwnDevice(const Call& call, int playerId) {
  const std::optional<Player> player = FindPlayerByDevice(call, DeviceId(call));
  return player && player->id == playerId;
}

Player RequirePlayer(const Call& call, const std::string& idField, const std::string& deviceField) {
  const int id = call.Int(idField);
  if (const std::optional<std::string> deviceId = SentDeviceId(call, deviceField)) {
    std::optional<Player> owner = FindPlayerByDevice(call, *deviceId);
    if (owner && owner->id == id) return *std::move(owner);
  }
  // Also reached when the device is unknown or belongs to another player: a token can still prove
  // the caller.
  if (const std::optional<std::string> bearer = BearerToken(call)) {
    std::optional<Player> holder = FindPlayer(call, VerifyToken(call, kAccessToken, *bearer).playerId);
    if (holder && holder->id == id) return *std::move(holder);
  }
  throw ScriptError(ErrorCode::kAccessDenied, "the caller is not this player");
}

bool ProvesToBe(const Call& call, int playerId) {
  for (const char* deviceField : {"OurId", "emei"}) {
    const std::optional<std::string> deviceId = SentDeviceId(call, deviceField);
    if (!deviceId) continue;
    if (const std::optional<Player> owner = FindPlayerByDevice(call, *deviceId); owner && owner->id == playerId) {
      return true;
    }
  }
  const std::optional<std::string> bearer = BearerToken(call);
  try {
    return bearer && VerifyToken(call, kAccessToken, *bearer).playerId == playerId;
  } catch (const ScriptError&) {
    return false;
  }
}

std::optional<Player> NamedPlayer(const Call& call, const std::string& idField) {
  // Presence alone decides: even an empty "OurId" leads to RequirePlayer, which then passes over
  // it and needs a token.
  if (call.OptionalText("OurId")) return RequirePlayer(call, idField);
  return FindPlayer(call, call.Int(idField));
}

int CreatePlayer(const Call& call) {
  // `device` and `email` stay NULL, which UNIQUE allows in many rows at once.
  return call.db
      .Query("INSERT INTO players (emeralds, keys) VALUES (?, ?) RETURNING id",
             {call.IntSetting("start_emeralds"), call.IntSetting("start_keys")})
      .at(0)
      .Int("id");
}

std::optional<Player> ChangeBalances(const Call& call, int playerId, int emeralds, int keys) {
  // Check and change are one statement, so no other write can come between them. With 5 emeralds
  // and 2 keys, adding -3 and -3 matches no row, as keys would reach -1, and the emeralds stay 5.
  // An unknown id gives the same empty result. The cap ?4 keeps sums within an int.
  return ToPlayer(call.db.QueryOne(R"(
    UPDATE players SET emeralds = min(emeralds + ?2, ?4), keys = min(keys + ?3, ?4)
    WHERE id = ?1 AND emeralds + ?2 >= 0 AND keys + ?3 >= 0 RETURNING *)",
                                   {playerId, emeralds, keys, std::numeric_limits<int>::max()}));
}

}  // namespace localserver
