#include "localserver/Secrets.h"
#include "localserver/Server.h"
#include "localserver/scripts/Players.h"

namespace localserver {
namespace {

constexpr int kKeptLogLines = 10'000;
constexpr int kLongestLogLine = 8'000;
constexpr int kNoContent = 204;
/// The game sends one line a push. A push is stored while the game's scripts wait, so it must be small.
constexpr int kMostEntriesInAPush = 100;
/// A player ends a chapter every few minutes; a household of players behind one address sends far fewer than this.
constexpr int kStatisticsPerWindow = 60;
constexpr std::int64_t kStatisticWindowSeconds = 60;
constexpr int kMostBooksOrChapters = 1'000;
constexpr int kTooManyRequests = 429;

void AddLogLine(const Call& call, const std::string& source, const std::string& line) {
  call.db.Execute("INSERT INTO log_lines (received_at, source, line) VALUES (?1, substr(?2, 1, ?4), substr(?3, 1, ?4))",
                  {call.now, source, line, kLongestLogLine});
  call.db.Execute("DELETE FROM log_lines WHERE id <= last_insert_rowid() - ?", {kKeptLogLines});
}

Reply SendLogInfo(Call& call) {
  AddLogLine(call, "player " + std::to_string(RequirePlayer(call, "id").id), call.Text("logInfo"));
  return "true";
}

bool MayPushLogs(const Call& call) {
  const std::string& credentials = call.options.logCredentials;
  if (credentials.empty()) return call.request.isFromThisMachine;
  return HashSecret(call.request.authorization) == HashSecret("Basic " + ToBase64(credentials));
}

/// Well-formed, and within the limit of entries. Each part is reached by its path from the root, so that no part of a
/// malformed push is read as JSON on its own.
bool IsPush(const Call& call) {
  const std::string& body = call.request.body;
  const auto streams =
      call.db.QueryOne("SELECT CASE WHEN json_valid(?1) THEN json_type(?1, '$.streams') END AS type", {body});
  if (!streams || streams->Text("type") != "array") return false;
  const auto counted = call.db.QueryOne(R"(
    SELECT
      (SELECT count(*) FROM json_each(?1, '$.streams') AS stream
       WHERE json_type(?1, stream.fullkey || '.stream') IS NULL
         OR json_type(?1, stream.fullkey || '.values') IS NOT 'array') AS oddStreams,
      count(*) AS entries,
      count(*) FILTER (WHERE json_type(?1, entry.fullkey || '[1]') IS NOT 'text') AS oddEntries
    FROM json_each(?1, '$.streams') AS stream, json_each(?1, stream.fullkey || '.values') AS entry)",
                                        {body});
  return counted && counted->Int("oddStreams") == 0 && counted->Int("oddEntries") == 0 &&
         counted->Int("entries") <= kMostEntriesInAPush;
}

/// Parsed and stored by SQLite in one statement, so that a push holds the database only for moments.
Reply PushLogs(Call& call) {
  if (!MayPushLogs(call)) throw ScriptError(ErrorCode::kInvalidLogin, "wrong log credentials");
  if (!IsPush(call)) FailMalformed("streams");
  call.db.Execute(R"(
    INSERT INTO log_lines (received_at, source, line)
    SELECT ?1, json(stream.value -> '$.stream'), substr(entry.value ->> '$[1]', 1, ?3)
    FROM json_each(?2, '$.streams') AS stream, json_each(stream.value, '$.values') AS entry)",
                  {call.now, call.request.body, kLongestLogLine});
  call.db.Execute("DELETE FROM log_lines WHERE id <= (SELECT max(id) FROM log_lines) - ?", {kKeptLogLines});
  Reply reply("");
  reply.status = kNoContent;
  return reply;
}

/// The request names no player, so its sender is known only by its address, which is kept as a hash for a minute.
void RequireFewStatistics(const Call& call) {
  call.db.Execute("DELETE FROM statistic_senders WHERE since <= ?", {call.now - kStatisticWindowSeconds});
  const auto sent = call.db.QueryOne(R"(
    INSERT INTO statistic_senders (address, since, sent) VALUES (secret_hash(?), ?, 1)
    ON CONFLICT DO UPDATE SET sent = sent + 1 RETURNING sent)",
                                     {call.request.address, call.now});
  if (sent && sent->Int("sent") > kStatisticsPerWindow) {
    throw ScriptError(ErrorCode::kInternal, "too many statistics from this address", kTooManyRequests);
  }
}

Reply CountFinishedChapter(Call& call) {
  RequireFewStatistics(call);
  const int story = call.Int("Story", 0);
  const int book = call.Int("Book", 0);
  const int chapter = call.Int("Seria", 0);
  if (book > kMostBooksOrChapters) FailMalformed("Book");
  if (chapter > kMostBooksOrChapters) FailMalformed("Seria");
  if (!call.db.QueryOne("SELECT 1 FROM catalogue WHERE story_id = ?", {story})) {
    throw ScriptError(ErrorCode::kNotFound, "no such story");
  }
  call.db.Execute(R"(
    INSERT INTO finished_chapters (story_id, book, chapter) VALUES (?, ?, ?)
    ON CONFLICT DO UPDATE SET times = times + 1)",
                  {story, book, chapter});
  return "true";
}

constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS log_lines (
    id INTEGER PRIMARY KEY,
    received_at INTEGER NOT NULL,
    source TEXT NOT NULL,
    line TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS finished_chapters (
    story_id INTEGER, book INTEGER, chapter INTEGER,
    times INTEGER NOT NULL DEFAULT 1,
    PRIMARY KEY (story_id, book, chapter));
  CREATE TABLE IF NOT EXISTS statistic_senders (
    address TEXT PRIMARY KEY,
    since INTEGER NOT NULL,
    sent INTEGER NOT NULL))";

const ScriptFamily kFamily(kSchema, {
                                        {"0211Php/SendLogInfo.php", SendLogInfo},
                                        {"loki/api/v1/push", PushLogs},
                                        {"VeskaPhp/SendEndChapterStatistic.php", CountFinishedChapter},
                                    });

}  // namespace
}  // namespace localserver
