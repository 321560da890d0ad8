/*
 * Builds the JSON body of a Loki push for one log line, along with the names that go into it.
 * `SetCallSite` splits a function signature into class and method, `InstanceName` shortens a
 * server address, and `LokiPushBody` joins the labels, the time and the text from `LineText`.
 */
#include "game/core/logging/LokiPush.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "game/core/OrderedCollections.h"
#include "game/core/TimeUtils.h"

namespace game {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using JsonObject = OrderedMap<std::string, RawJson>;

constexpr const char* kUnknown = "unknown";

RawJson Json(const auto& value) { return {JsonUtils::ToJson(value)}; }

std::string OrUnknown(std::string_view text) {
  const std::string trimmed = engine::Trim(text);
  return trimmed.empty() ? kUnknown : trimmed;
}

// Trimming comes before the replacement, so outer spaces vanish and inner ones become underscores:
// " My App " gives "My_App". A blank value becomes "unknown".
RawJson Label(std::string_view value) { return Json(engine::ReplaceAll(OrUnknown(value), " ", "_")); }

// The fraction counts units of 100 ns, hence seven digits: a quarter of a second is 2,500,000
// units and prints as ".2500000".
std::string IsoTime(TimeUtils::Moment moment) {
  const TimeUtils::DateTime utc = TimeUtils::ToUtc(moment);
  const Ticks fraction = std::chrono::floor<Ticks>(moment.time_since_epoch()) % std::chrono::seconds(1);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", utc.year, utc.month, utc.day, utc.hour, utc.minute,
                     utc.second, fraction.count());
}

std::string LineText(const QueuedLog& log, const LogOrigin& origin) {
  JsonObject line{{"level", Json(log.Level)},
                  {"message", Json(log.Message)},
                  {"playerId", Json(origin.playerId)},
                  {"platform", Json(origin.platform)},
                  {"timestampUtc", Json(IsoTime(log.TimestampUtc))},
                  {"appVersion", Json(origin.version)},
                  {"instance", Json(origin.instance)},
                  {"class", Json(log.ClassName)},
                  {"method", Json(log.MethodName)},
                  {"line", Json(log.LineNumber)},
                  {"stackTrace", {"null"}}};
  // The values are already JSON and are not encoded again. A field named like one above, such as
  // "stackTrace", replaces its value.
  for (const LogField& field : log.Extra) line[field.name].text = field.json;
  return JsonUtils::ToJson(line);
}

// Without a stop character the search gives `npos`, and the whole text is returned.
std::string_view UpTo(std::string_view text, std::string_view stops) {
  return text.substr(0, text.find_first_of(stops));
}

}  // namespace

// The anonymous namespace has to go first, or its bracket would end the name too early. The
// example below is cut to "void game::Class::Method", then loses its return type, and splits into
// class "game::Class" and method "Method". With no space found, `npos` + 1 is 0 and nothing is
// removed. A function without a scope gets the class "unknown".
void QueuedLog::SetCallSite(const IGameLogger::CallSite& site) {
  // The compiler spells a function as "void game::Class::Method(int)".
  const std::string signature = engine::ReplaceAll(site.function_name(), "(anonymous namespace)::", "");
  std::string_view name = UpTo(signature, "(");
  name.remove_prefix(name.find_last_of(" *&") + 1);
  std::vector<std::string> scopes = engine::Split(name, "::");
  MethodName = OrUnknown(scopes.back());
  scopes.pop_back();
  ClassName = OrUnknown(engine::Join(scopes, "::"));
  LineNumber = static_cast<int>(site.line());
}

// The player id stays in the line and out of the labels, since Loki keeps a separate stream for
// each distinct set of labels.
std::string LokiPushBody(const QueuedLog& log, const LogOrigin& origin) {
  const JsonObject labels{{"app", Label(origin.app)},         {"env", Label(origin.environment)},
                          {"level", Label(log.Level)},        {"platform", Label(origin.platform)},
                          {"version", Label(origin.version)}, {"instance", Label(origin.instance)}};
  // Rounded down to 100 ns like the time inside the line, so the two agree: 123,456,789 ns becomes
  // 123,456,700.
  const std::chrono::nanoseconds time = std::chrono::floor<Ticks>(log.TimestampUtc.time_since_epoch());
  // The line is an object already turned to text, and `Json` encodes it once more as a string,
  // because Loki takes the time and the line as strings.
  return fmt::format(R"({{"streams":[{{"stream":{},"values":[["{}",{}]]}}]}})", Json(labels).text, time.count(),
                     Json(LineText(log, origin)).text);
}

// "localhost" anywhere in the address wins over the other rules.
std::string InstanceName(std::string_view baseUrl) {
  constexpr std::string_view kInstanceFolder = "/instance/";
  constexpr std::string_view kBeforeHost = "//";
  const std::string lowered = engine::ToLower(baseUrl);
  if (engine::Contains(lowered, "localhost")) return "local";
  if (const auto folder = lowered.find(kInstanceFolder); folder != std::string::npos) {
    // Searched in lower case but cut from the original, so the folder keeps its case:
    // "/Instance/Beta/api" gives "Beta".
    return OrUnknown(UpTo(baseUrl.substr(folder + kInstanceFolder.size()), "/"));
  }
  const auto host = lowered.find(kBeforeHost);
  if (host == std::string::npos) return kUnknown;
  // The host is cut from the lowered text and ends before a port, path, query or fragment:
  // "//Host:80/x" gives "host".
  return OrUnknown(UpTo(lowered.substr(host + kBeforeHost.size()), ":/?#"));
}

}  // namespace game
