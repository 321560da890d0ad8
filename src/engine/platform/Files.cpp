#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <system_error>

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

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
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

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, FileUse use) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::string unfinished = path.string() + std::string(kUnfinishedMarker) + std::string(kUniqueLetters);
  const int file = mkostemp(unfinished.data(), O_CLOEXEC);  // Creates it for the owner only.
  if (file < 0) throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());

  const bool done = WriteAll(file, bytes) &&
                    (use == FileUse::Private ? fsync(file) : fchmod(file, kReadableByAll)) == 0 &&
                    rename(unfinished.c_str(), path.c_str()) == 0;
  const int error = errno;
  close(file);
  if (done) return;
  unlink(unfinished.c_str());
  throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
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
