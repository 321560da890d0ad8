#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class FileUse {
  Cache,    ///< Can be made again, so a power cut may lose it.
  Private,  ///< Readable by its owner only, and on the disk when the call returns.
};

/// The system's calls through which whole files are written and removed, so that a test can watch them or make one
/// fail. Each returns what the system's own call of that name returns, and sets `errno` as it does.
class FileCalls {
 public:
  virtual ~FileCalls() = default;

  /// `mkostemp`, for the owner only.
  virtual int MakeUniqueFile(char* nameTemplate);
  virtual ssize_t Write(int file, const char* bytes, std::size_t size);
  virtual int Sync(int file);
  /// `fchmod`: readable by all.
  virtual int ShareWithAll(int file);
  virtual int Close(int file);
  virtual int Rename(const char* from, const char* to);
  /// `unlink`.
  virtual int Remove(const char* path);
  /// `open` of a folder, to sync it.
  virtual int OpenFolder(const char* path);

  /// Those of the system.
  static FileCalls& System();
};

/// None when the file is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Creates missing folders. Whenever the process dies, the file is whole: the old one or the new one. A private file
/// is also on the disk when the call returns, with the folder that names it, so a power cut cannot bring back the old
/// one. Throws `std::system_error`, and then the file may be the old one or the new one.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, FileUse use = FileUse::Private,
                         FileCalls& calls = FileCalls::System());

/// Removes a file, if there is one, and returns once its folder is on the disk without it, so that a power cut cannot
/// bring it back. Throws `std::system_error`.
void RemoveFileDurably(const std::filesystem::path& path, FileCalls& calls = FileCalls::System());

/// Removes the new files that writes cut short by a kill left behind in `folder`, not below it, and nothing else: only
/// files named as `WriteFileAtomically` names its new file, which no one else does. Call it only when no write can be
/// under way there.
void RemoveUnfinishedWrites(const std::filesystem::path& folder);

/// Renames a damaged file to "<name>.damaged", so that it is neither used nor overwritten, and logs why.
void SetAsideDamagedFile(const std::filesystem::path& path, std::string_view reason);

/// True when `name` can only mean an entry directly inside a folder.
bool IsPlainFileName(std::string_view name);

}  // namespace engine
