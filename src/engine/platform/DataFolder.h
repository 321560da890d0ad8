#pragma once

#include <sys/file.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Why a game cannot have its data folder. The text names the folder, or the part of it that cannot be written.
class DataFolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What the player is told when `part` of the data folder `folder`, or the folder itself, cannot be written, and why.
DataFolderError UnwritableDataFolder(const std::filesystem::path& folder, const std::filesystem::path& part,
                                     std::string_view reason);

/// Creates the folder `part` of the data folder `folder`, or the data folder itself. Throws `UnwritableDataFolder` when
/// it cannot be made or written.
void PrepareWritableFolder(const std::filesystem::path& folder, const std::filesystem::path& part);

/// Keeps the data folder for one game at a time, for as long as this object lives. The kernel lets go of it when the
/// process ends, however it ends, so a killed game leaves it free.
class DataFolderLock {
 public:
  /// `flock`, or a stand-in for it.
  using LockCall = int (*)(int file, int operation);

  /// Creates the folder and takes it. Then, since no other game can be writing there, removes what writes that a kill
  /// cut short left behind in `writtenFolders`, which are relative to it: the folders that the game writes whole files
  /// into. Throws `DataFolderError` when the folder cannot be written or another game has it. On a filesystem without
  /// locks it warns, leaves the leftovers, since another game may be writing them, and lets the game play.
  explicit DataFolderLock(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& writtenFolders,
                          LockCall lockCall = flock);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int _file = -1;
};

/// Set when a part of the data folder turned out not to be writable while the game ran: the run ends for it, as it
/// would not start without a data folder that can be written.
struct DataFolderFailure {
  std::optional<DataFolderError> error;
};

/// Logs that `part` of the data folder cannot be written, and has the game quit after this frame, with
/// `Get<DataFolderFailure>()` naming it. Returns the error, for the caller to throw.
DataFolderError EndForUnwritablePart(const std::filesystem::path& part, std::string_view reason);

}  // namespace engine
