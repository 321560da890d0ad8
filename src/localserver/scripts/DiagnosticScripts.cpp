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

/// Well-formed, and within the limit of entries.
bool IsPush(const Call& call) {
  const std::string& body = call.request.body;
  const auto valid =
      call.db.QueryOne("SELECT json_valid(?1) AND json_type(?1, '$.streams') = 'array' AS valid", {body});
  if (!valid || valid->Int("valid") != 1) return false;
  const auto counted = call.db.QueryOne(R"(
    SELECT count(*) AS entries, count(*) FILTER (WHERE ifnull(json_type(entry.value, '$[1]'), '') != 'text') AS odd
    FROM json_each(?1, '$.streams') AS stream, json_each(stream.value, '$.values') AS entry)",
                                        {body});
  return counted && counted->Int("odd") == 0 && counted->Int("entries") <= kMostEntriesInAPush;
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

Reply CountFinishedChapter(Call& call) {
  call.db.Execute(R"(
    INSERT INTO finished_chapters (story_id, book, chapter) VALUES (?, ?, ?)
    ON CONFLICT DO UPDATE SET times = times + 1)",
                  {call.Int("Story", 0), call.Int("Book", 0), call.Int("Seria", 0)});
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
    PRIMARY KEY (story_id, book, chapter)))";

const ScriptFamily kFamily(kSchema, {
                                        {"0211Php/SendLogInfo.php", SendLogInfo},
                                        {"loki/api/v1/push", PushLogs},
                                        {"VeskaPhp/SendEndChapterStatistic.php", CountFinishedChapter},
                                    });

}  // namespace
}  // namespace localserver
