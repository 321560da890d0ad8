#include <nlohmann/json.hpp>

#include "localserver/Secrets.h"
#include "localserver/scripts/Players.h"

namespace localserver {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

constexpr int kDeviceAccount = 1;
constexpr int kRegistered = 0;
constexpr int kRegistrationBadParameters = 1;

struct TokenKind {
  const char* name;
  std::chrono::seconds lifetime;
  ErrorCode whenUnknown;
  ErrorCode whenExpired;
};
constexpr TokenKind kAccess{"access", 1h, ErrorCode::kInvalidAccessToken, ErrorCode::kAccessTokenExpired};
constexpr TokenKind kRefresh{"refresh", std::chrono::days(30), ErrorCode::kInvalidRefreshToken,
                             ErrorCode::kRefreshTokenExpired};

struct Token {
  std::string text;
  int playerId = 0;
  std::int64_t expiresAt = 0;
};

Token Issue(const Call& call, const TokenKind& kind, int playerId) {
  // An expired token is kept for a while, to be answered as expired and not as unknown.
  call.db.Execute("DELETE FROM tokens WHERE player_id = ? AND expires_at < ?",
                  {playerId, call.now - kRefresh.lifetime.count()});
  Token token{NewToken(), playerId, call.now + kind.lifetime.count()};
  call.db.Execute("INSERT INTO tokens (hash, kind, player_id, expires_at) VALUES (secret_hash(?), ?, ?, ?)",
                  {token.text, kind.name, playerId, token.expiresAt});
  return token;
}

Token Verify(const Call& call, const TokenKind& kind, const std::string& text) {
  const auto row = call.db.QueryOne("SELECT * FROM tokens WHERE hash = secret_hash(?) AND kind = ?", {text, kind.name});
  if (!row) throw ScriptError(kind.whenUnknown, "the token is not valid");
  if (row->Int64("expires_at") < call.now) throw ScriptError(kind.whenExpired, "the token has expired");
  return {text, row->Int("player_id"), row->Int64("expires_at")};
}

/// A new access token beside the given refresh token.
Json PairWith(const Call& call, const Token& refresh) {
  const Token access = Issue(call, kAccess, refresh.playerId);
  return {{"AccessToken", access.text},
          {"RefreshToken", refresh.text},
          {"AccessExpiresIn", access.expiresAt},
          {"RefreshExpiresIn", refresh.expiresAt}};
}

Player FindOrRegisterDevice(const Call& call) {
  if (auto known = FindPlayerByDevice(call, DeviceId(call))) return *known;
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
                      {"TokenPair", PairWith(call, Issue(call, kRefresh, player.id))}};
  return Reply::Json(reply.dump());
}

Reply LogIn(Call& call) {
  const int playerId = call.Int("playerId");
  const std::optional<Player> player = FindPlayerByDevice(call, call.Text("password"));
  if (!player || player->id != playerId) throw ScriptError(ErrorCode::kInvalidLogin, "wrong player id or password");
  return Reply::Json(PairWith(call, Issue(call, kRefresh, playerId)).dump());
}

/// The refresh token is not replaced, so a request whose reply was lost can be sent again.
Reply RefreshAccessToken(Call& call) {
  return Reply::Json(PairWith(call, Verify(call, kRefresh, call.Text("refreshToken"))).dump());
}

/// The one script that takes a bearer token. This server offers no puzzles, so every id is unknown.
Reply ShowJigsawAd(Call& call) {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string& header = call.request.authorization;
  const Token access = Verify(call, kAccess, header.starts_with(kScheme) ? header.substr(kScheme.size()) : "");
  if (RequirePlayer(call, "playerId").id != access.playerId) {
    throw ScriptError(ErrorCode::kAccessDenied, "the token is not this player's");
  }
  throw ScriptError(ErrorCode::kNotFound, "no such puzzle");
}

constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS tokens (
    hash TEXT PRIMARY KEY,
    kind TEXT NOT NULL,
    player_id INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    expires_at INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS tokens_by_player ON tokens (player_id))";

const ScriptFamily kFamily(kSchema, {
                                        {"0211Php/AllInsertNewPlayerWhitoutemail.php", Register},
                                        {"0211Php/auth/refreshRefreshingToken.php", LogIn},
                                        {"0211Php/auth/refreshAccessToken.php", RefreshAccessToken},
                                        {"0211Php/jigsaw/showJigsawAd.php", ShowJigsawAd},
                                    });

}  // namespace
}  // namespace localserver
