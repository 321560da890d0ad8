#include "game/progress/KeptProgress.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <tuple>

#include "engine/Engine.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "game/core/JsonUtils.h"

namespace game {
namespace {

std::filesystem::path KeptProgressPath() {
  return engine::Get<engine::AppInfo>().RequireDataFolder() / kKeptProgressFile;
}

/// Reads from a story state, as the parser meets them, the counts of its visits and the place of the innermost frame of
/// its last thread, without building the whole state: it is read at every save that the server takes.
class HistoryReader {
 public:
  using Json = nlohmann::json;

  std::optional<Reading> Read(std::string_view state, Reading reading) {
    _reading = std::move(reading);
    if (!Json::sax_parse(state, this) || !_hasVisits) return std::nullopt;
    return std::move(_reading);
  }

  // What the parser calls.
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(Json::number_integer_t value) { return Number(value); }
  bool number_unsigned(Json::number_unsigned_t value) {
    return Number(static_cast<std::int64_t>(std::min<Json::number_unsigned_t>(value, kMost)));
  }
  bool number_float(Json::number_float_t, const std::string&) { return true; }
  bool string(std::string& value) {
    if (IsInFrame() && _levels.back().key == "cPath") _reading.passage = std::move(value);
    return true;
  }
  bool binary(Json::binary_t&) { return false; }
  bool start_object(std::size_t) { return Open(false); }
  bool start_array(std::size_t) { return Open(true); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& name) {
    _levels.back().key = std::move(name);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  static constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();

  struct Level {
    bool isArray = false;
    /// Of an object, the member being read.
    std::string key;
  };

  bool Open(bool isArray) {
    if (!isArray && IsVisits(_levels.size() + 1)) _hasVisits = true;
    _levels.push_back({.isArray = isArray});
    return true;
  }
  bool Close() {
    _levels.pop_back();
    return true;
  }
  bool Number(std::int64_t value) {
    // A count out of all reason must not wrap the sum round.
    if (IsVisits(_levels.size()) && value > 0)
      _reading.visits = value < kMost - _reading.visits ? _reading.visits + value : kMost;
    if (IsInFrame() && _levels.back().key == "idx") _reading.place = static_cast<int>(value);
    return true;
  }

  /// The visits are the members of the state's `visitCounts`.
  bool IsVisits(std::size_t depth) const { return depth == 2 && _levels[0].key == "visitCounts"; }
  /// flows / NAME / callstack / threads / [ thread / callstack / [ frame: the last one met is the innermost of the last
  /// thread.
  bool IsInFrame() const {
    return _levels.size() == 8 && _levels[0].key == "flows" && _levels[2].key == "callstack" &&
           _levels[3].key == "threads" && _levels[4].isArray && _levels[5].key == "callstack" && _levels[6].isArray &&
           !_levels[7].isArray;
  }

  std::vector<Level> _levels;
  Reading _reading;
  bool _hasVisits = false;
};

}  // namespace

// The name is the player's to change from any device, and is left out.
std::string VersionOf(const Slot& slot) {
  return engine::HashOf(
      fmt::format("{}\n{}\n{}\n{}", slot.Book, slot.Chapter, static_cast<int>(slot.StoryStatus), slot.ProgressJson()));
}

// The active slot is left out: switching it changes the server's record without handing the record back.
std::string VersionOf(const StoryDataInfo& story) { return engine::HashOf(story.DataJson()); }

std::optional<Reading> ReadingOf(const Slot& slot) {
  if (!slot.Progress || slot.IsProgressEmpty()) return std::nullopt;
  return HistoryReader().Read(*slot.Progress->ChapterProgress, {.book = slot.Book, .chapter = slot.Chapter});
}

bool HasReadFurther(const Reading& later, const Reading& earlier) {
  const auto chapter = [](const Reading& reading) { return std::tie(reading.book, reading.chapter); };
  if (chapter(later) != chapter(earlier)) return chapter(later) > chapter(earlier);
  if (later.visits != earlier.visits) return later.visits > earlier.visits;
  return later.passage == earlier.passage && later.place > earlier.place;
}

KeptStanding Judge(const std::string& keptVersion, const std::string& baseVersion, const std::string& serverVersion) {
  if (serverVersion == keptVersion) return KeptStanding::Taken;
  if (serverVersion == baseVersion) return KeptStanding::Newer;
  return KeptStanding::Overtaken;
}

KeptStanding Judge(const std::string& keptVersion, const std::string& baseVersion, const std::string& serverVersion,
                   const std::optional<Reading>& baseReading, const std::optional<Reading>& serverReading) {
  const KeptStanding standing = Judge(keptVersion, baseVersion, serverVersion);
  if (standing != KeptStanding::Overtaken || !baseReading || !serverReading) return standing;
  return HasReadFurther(*serverReading, *baseReading) ? KeptStanding::Overtaken : KeptStanding::Newer;
}

std::optional<KeptProgress> ReadKeptProgress() {
  const std::filesystem::path path = KeptProgressPath();
  const std::optional<std::string> text = engine::ReadFile(path);
  if (!text) return std::nullopt;
  try {
    return JsonUtils::Parse<KeptProgress>(*text, JsonReading::kStrict);
  } catch (const JsonError& error) {
    engine::SetAsideDamagedFile(path, error.what());
    return std::nullopt;
  }
}

void WriteKeptProgress(const KeptProgress& kept) {
  const std::filesystem::path path = KeptProgressPath();
  if (!kept.marks.empty()) return engine::WriteFileAtomically(path, JsonUtils::ToJson(kept));
  engine::RemoveFileDurably(path);
}

}  // namespace game
