#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr mode_t kReadableByAll = 0644;
/// Stands between the name of the file that a write replaces and the letters that make its new file's name unique, so
/// that the new file has a name that no other program, and no player, gives a file.
constexpr std::string_view kUnfinishedMarker = ".unfinished-write-";
/// What `mkostemp` replaces with letters and digits.
constexpr std::string_view kUniqueLetters = "XXXXXX";

bool IsLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

/// "NAME.unfinished-write-XXXXXX", a regular file of this user's: the new file of a write, not yet renamed. Its rights
/// say nothing, as a cache file is made readable by all before it is renamed.
bool IsUnfinishedWrite(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  if (name.size() <= kUnfinishedMarker.size() + kUniqueLetters.size()) return false;
  const std::string_view letters = std::string_view(name).substr(name.size() - kUniqueLetters.size());
  const std::string_view marker = std::string_view(name).substr(
      name.size() - kUniqueLetters.size() - kUnfinishedMarker.size(), kUnfinishedMarker.size());
  if (marker != kUnfinishedMarker || !std::ranges::all_of(letters, IsLetterOrDigit)) return false;
  struct stat status{};
  return lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid();
}

bool WriteAll(int file, std::string_view bytes, FileCalls& calls) {
  while (!bytes.empty()) {
    const ssize_t written = calls.Write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

[[noreturn]] void Fail(int error, std::string_view what, const std::filesystem::path& path) {
  throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", what, path.string()));
}

/// Puts on the disk which files the folder names, as a rename, a removal or a new folder left it: until then a power
/// cut may bring back what it named before. The system's error, or 0.
int SyncFolder(const std::filesystem::path& folder, FileCalls& calls) {
  const int file = calls.OpenFolder(folder.empty() ? "." : folder.c_str());
  if (file < 0) return errno;
  const int synced = calls.Sync(file) == 0 ? 0 : errno;
  const int closed = calls.Close(file) == 0 ? 0 : errno;
  return synced != 0 ? synced : closed;
}

/// A private file's folders are kept as it is, each named in its own parent on the disk.
void CreateFolders(const std::filesystem::path& folder, FileUse use, FileCalls& calls) {
  std::vector<std::filesystem::path> missing;
  for (std::filesystem::path at = folder; !at.empty() && !std::filesystem::exists(at); at = at.parent_path()) {
    missing.push_back(at);
    if (at == at.parent_path()) break;
  }
  if (missing.empty()) return;
  std::filesystem::create_directories(folder);
  if (use != FileUse::Private) return;
  for (const std::filesystem::path& made : missing) {
    if (const int error = SyncFolder(made.parent_path(), calls)) Fail(error, "keep the new folder", made);
  }
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

int FileCalls::MakeUniqueFile(char* nameTemplate) { return mkostemp(nameTemplate, O_CLOEXEC); }
ssize_t FileCalls::Write(int file, const char* bytes, std::size_t size) { return write(file, bytes, size); }
int FileCalls::Sync(int file) { return fsync(file); }
int FileCalls::ShareWithAll(int file) { return fchmod(file, kReadableByAll); }
int FileCalls::Close(int file) { return close(file); }
int FileCalls::Rename(const char* from, const char* to) { return ::rename(from, to); }
int FileCalls::Remove(const char* path) { return unlink(path); }
int FileCalls::OpenFolder(const char* path) { return open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

FileCalls& FileCalls::System() {
  static FileCalls calls;
  return calls;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, FileUse use, FileCalls& calls) {
  CreateFolders(path.parent_path(), use, calls);
  std::string unfinished = path.string() + std::string(kUnfinishedMarker) + std::string(kUniqueLetters);
  const int file = calls.MakeUniqueFile(unfinished.data());  // Creates it for the owner only.
  if (file < 0) Fail(errno, "write", path);

  bool done =
      WriteAll(file, bytes, calls) && (use == FileUse::Private ? calls.Sync(file) : calls.ShareWithAll(file)) == 0;
  int error = errno;
  // Some disks, as one over the network, tell of a write that failed only when the file is closed.
  if (calls.Close(file) != 0 && done) {
    done = false;
    error = errno;
  }
  if (done && calls.Rename(unfinished.c_str(), path.c_str()) != 0) {
    done = false;
    error = errno;
  }
  if (!done) {
    calls.Remove(unfinished.c_str());
    Fail(error, "write", path);
  }
  if (use != FileUse::Private) return;
  if (const int folderError = SyncFolder(path.parent_path(), calls)) Fail(folderError, "write", path);
}

void RemoveFileDurably(const std::filesystem::path& path, FileCalls& calls) {
  // Gone already, maybe by a removal whose folder did not reach the disk: the folder is synced all the same.
  if (calls.Remove(path.c_str()) != 0 && errno != ENOENT) Fail(errno, "remove", path);
  std::error_code missing;
  if (path.has_parent_path() && !std::filesystem::is_directory(path.parent_path(), missing)) return;
  if (const int error = SyncFolder(path.parent_path(), calls)) Fail(error, "remove", path);
}

void RemoveUnfinishedWrites(const std::filesystem::path& folder) {
  std::error_code error;
  for (auto entry = std::filesystem::directory_iterator(folder, error);
       !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    if (!IsUnfinishedWrite(entry->path())) continue;
    std::error_code ignored;
    if (std::filesystem::remove(entry->path(), ignored)) {
      LogInfo("Removed {}, which a write cut short left behind", entry->path().string());
    }
  }
}

void SetAsideDamagedFile(const std::filesystem::path& path, std::string_view reason) {
  const std::string aside = path.string() + ".damaged";
  std::error_code ignored;
  std::filesystem::rename(path, aside, ignored);
  LogError("{} is damaged and was set aside as {}: {}", path.string(), aside, reason);
}

bool IsPlainFileName(std::string_view name) {
  using namespace std::string_view_literals;
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

}  // namespace engine
