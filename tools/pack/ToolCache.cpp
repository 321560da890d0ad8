/*
 * Keeps the output of external programs in files named by a hash of the command and the input's
 * contents. A hit returns at once; otherwise a lock on the entry's log file lets one caller run
 * the program while the others wait and then find the entry.
 */
#include "ToolCache.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Strings.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;

fs::path CacheFolder() {
  // An empty variable counts as unset.
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return fs::path(cache) / "fablewick/pack";
  const char* home = std::getenv("HOME");
  return (home ? fs::path(home) / ".cache" : fs::temp_directory_path()) / "fablewick/pack";
}

/// Lets one thread of one process at a time make a cache entry; the others then find it made.
class EntryLock {
 public:
  explicit EntryLock(const fs::path& file) : _file(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, kFileMode)) {
    // The lock belongs to this opening of the file, so it also holds off threads of the same
    // process. Closing releases it, and O_CLOEXEC keeps the started program from holding it
    // longer.
    flock(_file, LOCK_EX);
  }
  ~EntryLock() { close(_file); }

 private:
  int _file;
};

void Run(std::vector<std::string> command, const fs::path& output, const fs::path& complaints) {
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, kFileMode);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, complaints.c_str(), O_WRONLY | O_CREAT | O_TRUNC, kFileMode);
  pid_t process = 0;
  const int error = posix_spawnp(&process, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);

  int status = 0;
  // Zero means a normal exit with code 0; an end by a signal counts as a failure too.
  if (waitpid(process, &status, 0) == process && status == 0) return;
  throw std::runtime_error(
      fmt::format("{} failed: {}", command[0], engine::Trim(engine::ReadFile(complaints).value_or(""))));
}

}  // namespace

fs::path CachedOutputOf(std::vector<std::string> command, const fs::path& input) {
  // The input's path is no part of the hash, so equal files in different checkouts share an entry.
  const fs::path entry =
      CacheFolder() / engine::HashOf(engine::Join(command, " ") + '\n' + engine::ReadFile(input).value());
  if (fs::exists(entry)) return entry;

  fs::create_directories(entry.parent_path());
  const fs::path log = entry.string() + ".log";
  const EntryLock lock(log);
  // Another caller may have made the entry while this one waited for the lock.
  if (fs::exists(entry)) return entry;

  const fs::path unfinished = entry.string() + ".unfinished";
  command.push_back(input.string());
  Run(std::move(command), unfinished, log);
  // The entry appears under its name only when complete, so a run that breaks off leaves none. The
  // log goes after that: were it removed first, a newcomer could lock a fresh log and run the
  // program a second time.
  fs::rename(unfinished, entry);
  fs::remove(log);
  return entry;
}

}  // namespace pack
