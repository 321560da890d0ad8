#include "localserver/scripts/Tokens.h"

#include "localserver/Secrets.h"

namespace localserver {
namespace {

constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS tokens (
    hash TEXT PRIMARY KEY,
    kind TEXT NOT NULL,
    player_id INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    expires_at INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS tokens_by_player ON tokens (player_id))";

const ScriptFamily kTables(kSchema, {});

/// A player's client holds one pair; a few more cover log-ins that cross, and a reply that was lost.
constexpr int kKeptTokensOfAKind = 3;

}  // namespace

Token IssueToken(const Call& call, const TokenKind& kind, int playerId) {
  // An expired token is kept for a while, to be answered as expired and not as unknown.
  call.db.Execute("DELETE FROM tokens WHERE player_id = ? AND expires_at < ?",
                  {playerId, call.now - kRefreshToken.lifetime.count()});
  Token token{NewToken(), playerId, call.now + kind.lifetime.count()};
  call.db.Execute("INSERT INTO tokens (hash, kind, player_id, expires_at) VALUES (secret_hash(?), ?, ?, ?)",
                  {token.text, kind.name, playerId, token.expiresAt});
  call.db.Execute(R"(DELETE FROM tokens WHERE player_id = ?1 AND kind = ?2 AND rowid NOT IN (
                       SELECT rowid FROM tokens WHERE player_id = ?1 AND kind = ?2
                       ORDER BY expires_at DESC, rowid DESC LIMIT ?3))",
                  {playerId, kind.name, kKeptTokensOfAKind});
  return token;
}

Token VerifyToken(const Call& call, const TokenKind& kind, const std::string& text) {
  const auto row = call.db.QueryOne("SELECT * FROM tokens WHERE hash = secret_hash(?) AND kind = ?", {text, kind.name});
  if (!row) throw ScriptError(kind.whenUnknown, "the token is not valid");
  if (row->Int64("expires_at") < call.now) throw ScriptError(kind.whenExpired, "the token has expired");
  return {text, row->Int("player_id"), row->Int64("expires_at")};
}

std::optional<std::string> BearerToken(const Call& call) {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string& header = call.request.authorization;
  if (!header.starts_with(kScheme)) return std::nullopt;
  return header.substr(kScheme.size());
}

}  // namespace localserver
