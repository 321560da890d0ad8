/*
 * Keeps the registry of scripts and the helpers that a running script calls. Each `ScriptFamily`
 * puts itself in the registry as it is constructed; tables are then created and paths looked up
 * from there. Work that depends on the transaction's outcome goes through `AfterCommit`:
 * `Committed` runs it with true, and the destructor runs whatever is left with false.
 * `Call::SendFile` relies on this, writing a file aside first and moving it into place only after
 * the commit.
 */
#include "localserver/Script.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "localserver/Options.h"
#include "localserver/PastFileSizeLimit.h"

namespace localserver {
namespace {

constexpr std::chrono::hours kClockOffset(3);

/// Beside the outbox, on the file system of the data, so that a file moves out of it whole and at once.
std::filesystem::path UnsentFolder(const std::filesystem::path& dataFolder) { return dataFolder / "unsent"; }

/// All of `contents`; the error that stopped it otherwise, or 0.
int WriteWhole(int file, std::string_view contents) {
  // `write` may take only a part: if it takes 4 bytes of 10, the next round starts at the fifth.
  while (!contents.empty()) {
    const ssize_t written = write(file, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

[[noreturn]] void FailWriting(const std::filesystem::path& folder, int error) {
  const std::string failure = fmt::format("cannot write to {}: {}", folder.string(), std::strerror(error));
  if (error == EFBIG) throw PastFileSizeLimit(failure);
  throw std::runtime_error(failure);
}

/// Filled before `main` and only read afterwards.
std::vector<const ScriptFamily*>& Families() {
  // Made on first use, so that a family constructed as a global in another source file finds it
  // whatever the order of initialization.
  static std::vector<const ScriptFamily*> families;
  return families;
}

Row SettingRow(Database& db, const std::string& name) {
  if (auto row = db.QueryOne("SELECT value FROM settings WHERE name = ?", {name})) return *row;
  throw std::runtime_error("the table settings has no row " + name);
}

}  // namespace

// A follow must not throw when given false: an exception that leaves a destructor ends the
// process.
AfterCommit::~AfterCommit() {
  for (const Follow& follow : std::exchange(_follows, {})) follow(false);
}

void AfterCommit::Add(Follow follow) { _follows.push_back(std::move(follow)); }

void AfterCommit::Committed() {
  std::exception_ptr failure;
  // The list is emptied first, so that the destructor runs none of them again. A follow that
  // throws does not keep the rest from running; the first failure is thrown once all have run.
  for (const Follow& follow : std::exchange(_follows, {})) {
    try {
      follow(true);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

void RemoveUnsentFiles(const std::filesystem::path& dataFolder) {
  std::error_code unremoved;
  std::filesystem::remove_all(UnsentFolder(dataFolder), unremoved);
}

std::optional<int> ParseInt(std::string_view text) {
  int number = 0;
  // "12a" stops before its end, and an empty or overflowing number is an error, so each gives
  // nothing, as does a leading space or plus sign; "-5" is read.
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return number;
}

void FailMalformed(std::string_view field) {
  throw ScriptError(ErrorCode::kInvalidParameters, fmt::format("the field {} is malformed", field));
}

const std::string& Call::Text(const std::string& field) const {
  const auto found = request.fields.find(field);
  if (found == request.fields.end()) {
    throw ScriptError(ErrorCode::kInvalidParameters, fmt::format("the field {} is missing", field));
  }
  return found->second;
}

int Call::Int(const std::string& field, int lowest) const {
  const std::optional<int> number = ParseInt(Text(field));
  if (!number || *number < lowest) FailMalformed(field);
  return *number;
}

std::optional<std::string> Call::OptionalText(const std::string& field) const {
  if (!request.fields.contains(field)) return std::nullopt;
  return Text(field);
}

void Call::RequireRoom() const {
  if (requireRoom) requireRoom();
}

bool Call::HasRoom() const {
  try {
    RequireRoom();
    return true;
  } catch (const ScriptError&) {
    return false;
  }
}

void Call::FollowCommit(AfterCommit::Follow follow) const {
  if (!afterCommit) throw std::logic_error("a call that only reads has no commit to follow");
  afterCommit->Add(std::move(follow));
}

void Call::SendFile(const std::filesystem::path& to, std::string_view contents) const {
  if (!afterCommit) throw std::logic_error("a call that only reads sends no file");
  const std::filesystem::path folder = UnsentFolder(options.dataFolder);
  std::filesystem::create_directories(folder);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  // `mkostemp` overwrites the six X's in place with a unique ending, so two calls that send the
  // same file name do not share a file.
  std::string name = (folder / (to.filename().string() + ".XXXXXX")).string();
  const int file = mkostemp(name.data(), O_CLOEXEC);
  if (file < 0) FailWriting(folder, errno);
  int error = WriteWhole(file, contents);
  // Closing may report a write that failed late; an earlier error is kept.
  if (close(file) != 0 && error == 0) error = errno;
  if (error != 0) {
    unlink(name.c_str());
    FailWriting(folder, error);
  }
  // Runs after `SendFile` has returned, so it holds copies of both paths. Given false, it only
  // removes the unsent file, and `unmoved` stays clear, so that it throws nothing into the
  // destructor of `AfterCommit`.
  FollowCommit([unsent = std::filesystem::path(name), to](bool isCommitted) {
    std::error_code unmoved;
    if (isCommitted) std::filesystem::rename(unsent, to, unmoved);
    if (isCommitted && !unmoved) return;
    std::error_code unremoved;
    std::filesystem::remove(unsent, unremoved);
    if (unmoved) {
      throw std::runtime_error(
          fmt::format("cannot move a file into {}: {}", to.parent_path().string(), unmoved.message()));
    }
  });
}

std::string Call::Setting(const std::string& name) const { return SettingRow(db, name).Text("value"); }

int Call::IntSetting(const std::string& name) const { return SettingRow(db, name).Int("value"); }

std::chrono::local_seconds Call::LocalTime() const {
  return std::chrono::local_seconds(std::chrono::seconds(now) + kClockOffset);
}

std::string Call::LocalTimeText(const char* format) const {
  // A format of "%H:%M" becomes "{:%H:%M}". The offset is already in the time, hence `gmtime`:
  // `localtime` would add the machine's zone too.
  return fmt::format(fmt::runtime(fmt::format("{{:{}}}", format)), fmt::gmtime(LocalTime().time_since_epoch().count()));
}

// Days since 1970-01-01 by the shifted clock: a `now` of 75600 becomes 86400 with the three hours,
// which is day 1.
int Call::Today() const {
  return static_cast<int>(std::chrono::floor<std::chrono::days>(LocalTime()).time_since_epoch().count());
}

ScriptFamily::Entry ScriptFamily::Reading(std::string path, Script script) {
  return {.path = std::move(path), .script = std::move(script), .readsOnly = true};
}

ScriptFamily::Entry ScriptFamily::LettingIn(std::string path, Script script) {
  return {.path = std::move(path), .script = std::move(script), .letsPlayerIn = true};
}

ScriptFamily::Entry ScriptFamily::GettingOrSetting(std::string path, Script script) {
  return {.path = std::move(path), .script = std::move(script), .mayOnlyRead = true};
}

ScriptFamily::ScriptFamily(std::string schema, std::vector<Entry> scripts, Upgrade upgrade)
    : _schema(std::move(schema)), _scripts(std::move(scripts)), _upgrade(upgrade) {
  // The registry holds the address, so a family must stay where it is for as long as scripts are
  // looked up.
  Families().push_back(this);
}

void ScriptFamily::CreateAllTables(Database& database) {
  database.ExecuteAll("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
  for (const ScriptFamily* family : Families()) {
    database.ExecuteAll(family->_schema);
    if (family->_upgrade) family->_upgrade(database);
  }
}

// When two entries have the same path, the one registered first is found.
const ScriptFamily::Entry* ScriptFamily::Find(std::string_view path) {
  for (const ScriptFamily* family : Families()) {
    for (const Entry& entry : family->_scripts) {
      if (entry.path == path) return &entry;
    }
  }
  return nullptr;
}

std::size_t ScriptFamily::BodyLimit(std::string_view path) {
  const Entry* entry = Find(path);
  return entry ? entry->maxBodyBytes : kSmallBody;
}

bool ScriptFamily::Writes(std::string_view path) {
  const Entry* entry = Find(path);
  // `mayOnlyRead` plays no part here, only `readsOnly` does; an unknown path counts as not
  // writing.
  return entry && !entry->readsOnly;
}

}  // namespace localserver
