#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class FileUse {
  Cache,    ///< Can be made again, so a power cut may lose it.
  Private,  ///< Readable by its owner only, and on the disk when the call returns.
};

/// None when the file is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Creates missing folders. Whenever the process dies, the file is whole: the old one or the new one.
/// Throws `std::system_error`.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, FileUse use = FileUse::Private);

/// Removes the new files that writes cut short by a kill left behind in `folder`, not below it, and nothing else: only
/// files named as `WriteFileAtomically` names its new file, which no one else does. Call it only when no write can be
/// under way there.
void RemoveUnfinishedWrites(const std::filesystem::path& folder);

/// Renames a damaged file to "<name>.damaged", so that it is neither used nor overwritten, and logs why.
void SetAsideDamagedFile(const std::filesystem::path& path, std::string_view reason);

/// True when `name` can only mean an entry directly inside a folder.
bool IsPlainFileName(std::string_view name);

}  // namespace engine
