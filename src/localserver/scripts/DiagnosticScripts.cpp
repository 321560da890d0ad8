#include <nlohmann/json.hpp>

#include "localserver/Secrets.h"
#include "localserver/Server.h"
#include "localserver/scripts/Players.h"

namespace localserver {
namespace {

constexpr int kKeptLogLines = 10'000;
constexpr int kLongestLogLine = 8'000;
constexpr int kNoContent = 204;

void AddLogLine(const Call& call, const std::string& source, const std::string& line) {
  call.db.Execute("INSERT INTO log_lines (received_at, source, line) VALUES (?1, substr(?2, 1, ?4), substr(?3, 1, ?4))",
                  {call.now, source, line, kLongestLogLine});
  call.db.Execute("DELETE FROM log_lines WHERE id <= last_insert_rowid() - ?", {kKeptLogLines});
}

Reply SendLogInfo(Call& call) {
  AddLogLine(call, "player " + std::to_string(call.Int("id")), call.Text("logInfo"));
  return "true";
}

bool MayPushLogs(const Call& call) {
  const std::string& credentials = call.options.logCredentials;
  if (credentials.empty()) return call.request.isFromThisMachine;
  return HashSecret(call.request.authorization) == HashSecret("Basic " + ToBase64(credentials));
}

Reply PushLogs(Call& call) {
  if (!MayPushLogs(call)) throw ScriptError(ErrorCode::kInvalidLogin, "wrong log credentials");
  try {
    const auto push = nlohmann::json::parse(call.request.body);
    for (const auto& stream : push.at("streams")) {
      const nlohmann::json labels = stream.at("stream").get<std::map<std::string, std::string>>();
      for (const auto& entry : stream.at("values")) AddLogLine(call, labels.dump(), entry.at(1).get<std::string>());
    }
  } catch (const nlohmann::json::exception&) {
    FailMalformed("streams");
  }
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
