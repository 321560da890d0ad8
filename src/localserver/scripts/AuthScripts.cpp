#include <nlohmann/json.hpp>

#include "localserver/Options.h"
#include "localserver/scripts/JigsawScripts.h"
#include "localserver/scripts/Players.h"
#include "localserver/scripts/Tokens.h"

namespace localserver {
namespace {

using Json = nlohmann::ordered_json;
constexpr int kDeviceAccount = 1;
constexpr int kRegistered = 0;
constexpr int kRegistrationBadParameters = 1;
/// Each new player may fill a room of progress, so one address may make a few at once and then one each 20 minutes:
/// more than a household's devices need, and too few to fill a disk.
constexpr std::int64_t kSecondsPerNewPlayer = 20 * 60;
constexpr int kTooManyRequests = 429;

/// A new access token beside the given refresh token.
Json PairWith(const Call& call, const Token& refresh) {
  const Token access = IssueToken(call, kAccessToken, refresh.playerId);
  return {{"AccessToken", access.text},
          {"RefreshToken", refresh.text},
          {"AccessExpiresIn", access.expiresAt},
          {"RefreshExpiresIn", refresh.expiresAt}};
}

/// Counts a new player against its address, known only as a hash: each takes `kSecondsPerNewPlayer` from the address's
/// allowance, which may run at most `Options::newPlayersAtOnce` of them ahead of the clock.
void RequireFewNewPlayers(const Call& call) {
  const int newPlayersAtOnce = call.options.newPlayersAtOnce;
  if (newPlayersAtOnce <= 0) return;
  call.db.Execute("DELETE FROM registering_addresses WHERE allowed_until <= ?", {call.now});
  const auto counted = call.db.QueryOne(
      R"(
    INSERT INTO registering_addresses (address, allowed_until) VALUES (secret_hash(?1), ?2 + ?3)
    ON CONFLICT DO UPDATE SET allowed_until = allowed_until + ?3 WHERE allowed_until - ?2 <= ?4 RETURNING 1)",
      {call.request.address, call.now, kSecondsPerNewPlayer, (newPlayersAtOnce - 1) * kSecondsPerNewPlayer});
  if (!counted) {
    throw ScriptError(ErrorCode::kInternal, "too many new players from this address", kTooManyRequests);
  }
}

Player FindOrRegisterDevice(const Call& call) {
  if (auto known = FindPlayerByDevice(call, DeviceId(call))) return *known;
  call.RequireRoom();
  RequireFewNewPlayers(call);
  const int id = CreatePlayer(call);
  call.db.Execute("UPDATE players SET device = secret_hash(?) WHERE id = ?", {DeviceId(call), id});
  return FindPlayer(call, id).value();
}

Reply Register(Call& call) {
  if (call.Int("accountType") != kDeviceAccount || call.Text("accountId") != DeviceId(call)) {
    return Reply::Json(Json{{"Status", kRegistrationBadParameters}}.dump());
  }
  const Player player = FindOrRegisterDevice(call);
  const Json reply = {{"Status", kRegistered},
                      {"PlayerId", player.id},
                      {"Brilliants", player.emeralds},
                      {"Keys", player.keys},
                      {"DailyReward", player.DailyRecord()},
                      {"TokenPair", PairWith(call, IssueToken(call, kRefreshToken, player.id))}};
  return Reply::Json(reply.dump());
}

Reply LogIn(Call& call) {
  const int playerId = call.Int("playerId");
  const std::optional<Player> player = FindPlayerByDevice(call, call.Text("password"));
  if (!player || player->id != playerId) throw ScriptError(ErrorCode::kInvalidLogin, "wrong player id or password");
  return Reply::Json(PairWith(call, IssueToken(call, kRefreshToken, playerId)).dump());
}

/// The refresh token is not replaced, so a request whose reply was lost can be sent again.
Reply RefreshAccessToken(Call& call) {
  return Reply::Json(PairWith(call, VerifyToken(call, kRefreshToken, call.Text("refreshToken"))).dump());
}

/// The one script that the client sends with a bearer token; it must carry the player's device id as well, so that
/// a token that has gone astray counts no advert for another device.
Reply ShowJigsawAd(Call& call) {
  const Token access = VerifyToken(call, kAccessToken, BearerToken(call).value_or(""));
  const int playerId = call.Int("playerId");
  if (access.playerId != playerId) throw ScriptError(ErrorCode::kAccessDenied, "the token is not this player's");
  const std::optional<std::string> device = SentDeviceId(call);
  const std::optional<Player> owner = device ? FindPlayerByDevice(call, *device) : std::nullopt;
  if (!owner || owner->id != playerId) throw ScriptError(ErrorCode::kAccessDenied, "the device is not this player's");
  return CountJigsawAdvert(call);
}

constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS registering_addresses (
    address TEXT PRIMARY KEY,
    allowed_until INTEGER NOT NULL))";

const ScriptFamily kFamily(kSchema,
                           {
                               ScriptFamily::LettingIn("0211Php/AllInsertNewPlayerWhitoutemail.php", Register),
                               ScriptFamily::LettingIn("0211Php/auth/refreshRefreshingToken.php", LogIn),
                               ScriptFamily::LettingIn("0211Php/auth/refreshAccessToken.php", RefreshAccessToken),
                               {"0211Php/jigsaw/showJigsawAd.php", ShowJigsawAd},
                           });

}  // namespace
}  // namespace localserver
