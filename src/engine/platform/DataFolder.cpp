/*
 * Claims the data folder for one process through a lock on a file in it, and words write failures
 * so that they name the folder. The order matters: the folder is made, the lock taken, and only
 * then are leftovers removed. The open descriptor carries the lock until the object is destroyed.
 * A part that fails later, during play, is recorded for the end of the run instead.
 */
#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Its lock, not its bytes, says that a game has the folder; it stays when the game ends.
constexpr std::string_view kLockFile = "lock";

}  // namespace

DataFolderError UnwritableDataFolder(const std::filesystem::path& folder, const std::filesystem::path& part,
                                     std::string_view reason) {
  if (part == folder) {
    return DataFolderError(fmt::format("cannot write to the data folder {}: {}", folder.string(), reason));
  }
  return DataFolderError(
      fmt::format("cannot write to the data folder {}, at {}: {}", folder.string(), part.string(), reason));
}

void PrepareWritableFolder(const std::filesystem::path& folder, const std::filesystem::path& part) {
  std::error_code error;
  std::filesystem::create_directories(part, error);
  // An existing folder passes `create_directories` whatever its rights, so they are checked here;
  // adding a file takes both write and search permission.
  if (!error && access(part.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (error) throw UnwritableDataFolder(folder, part, error.message());
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder,
                               const std::vector<std::filesystem::path>& writtenFolders, LockCall lockCall) {
  PrepareWritableFolder(folder, folder);
  const std::filesystem::path lock = folder / kLockFile;
  // A child program that inherited the descriptor would keep the lock after the game ends, hence
  // `O_CLOEXEC`. `O_NOFOLLOW` makes a symbolic link in the lock's place an error.
  _file = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
  if (_file < 0) throw UnwritableDataFolder(folder, lock, std::strerror(errno));
  if (lockCall(_file, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because `close` may overwrite `errno`.
    const int error = errno;
    close(std::exchange(_file, -1));
    if (error == EWOULDBLOCK) throw DataFolderError("another game is running with the data folder " + folder.string());
    // As on a network mount without its lock service. Where another game may be writing, nothing is removed.
    LogWarning(
        "The data folder {} cannot be locked ({}): a second game on it would go unnoticed, and what writes cut "
        "short left there stays",
        folder.string(), std::strerror(error));
    // The object lives on with `_file` at -1, so the destructor has nothing to close.
    return;
  }
  for (const std::filesystem::path& written : writtenFolders) RemoveUnfinishedWrites(folder / written);
}

DataFolderLock::~DataFolderLock() {
  if (_file >= 0) close(_file);
}

DataFolderError EndForUnwritablePart(const std::filesystem::path& part, std::string_view reason) {
  DataFolderError error = UnwritableDataFolder(Get<AppInfo>().dataFolder, part, reason);
  LogError("{}", error.what());
  DataFolderFailure& failure = Get<DataFolderFailure>();
  // The first failure stays on record; later ones are still logged and returned.
  if (!failure.error) failure.error = error;
  World::Current().RequestQuit();
  return error;
}

}  // namespace engine
