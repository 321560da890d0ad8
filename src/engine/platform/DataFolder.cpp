#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Its lock, not its bytes, says that a game has the folder; it stays when the game ends.
constexpr std::string_view kLockFile = "lock";

DataFolderError Unwritable(const std::filesystem::path& folder) {
  return DataFolderError("cannot write to the data folder " + folder.string());
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  if (!std::filesystem::is_directory(folder, ignored) || access(folder.c_str(), W_OK | X_OK) != 0) {
    throw Unwritable(folder);
  }
  const std::filesystem::path lock = folder / kLockFile;
  _file = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
  if (_file < 0) throw Unwritable(folder);
  if (flock(_file, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(_file);
    if (error == EWOULDBLOCK) throw DataFolderError("another game is running with the data folder " + folder.string());
    throw DataFolderError(fmt::format("cannot lock the data folder {}: {}", folder.string(), std::strerror(error)));
  }
  RemoveUnfinishedWrites(folder);
}

DataFolderLock::~DataFolderLock() { close(_file); }

DataFolderError EndForUnwritablePart(const std::filesystem::path& part, std::string_view reason) {
  DataFolderError error(fmt::format("cannot write to the data folder {}, at {}: {}", Get<AppInfo>().dataFolder.string(),
                                    part.string(), reason));
  LogError("{}", error.what());
  DataFolderFailure& failure = Get<DataFolderFailure>();
  if (!failure.error) failure.error = error;
  World::Current().RequestQuit();
  return error;
}

}  // namespace engine
