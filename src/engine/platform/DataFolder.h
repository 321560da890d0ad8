#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Why a game cannot have its data folder. The text names the folder, or the part of it that cannot be written.
class DataFolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Keeps the data folder for one game at a time, for as long as this object lives. The kernel lets go of it when the
/// process ends, however it ends, so a killed game leaves it free.
class DataFolderLock {
 public:
  /// Creates the folder and takes it. Then, since no other game can be writing there, removes what writes that a kill
  /// cut short left behind. Throws `DataFolderError` when the folder cannot be written or another game has it.
  explicit DataFolderLock(const std::filesystem::path& folder);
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
