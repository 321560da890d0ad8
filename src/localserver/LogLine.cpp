#include "localserver/LogLine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <string>

#include "localserver/PastFileSizeLimit.h"

namespace localserver {
namespace {

/// Whether `bytes` more fit on standard error. Only a regular file has a limit on its size; a write that would pass it
/// would be cut short at the limit, mid-line.
bool Fits(std::size_t bytes) {
  const std::optional<std::uint64_t> limit = PastFileSizeLimit::Limit();
  if (!limit) return true;
  struct stat file{};
  if (fstat(STDERR_FILENO, &file) != 0 || !S_ISREG(file.st_mode)) return true;
  const int flags = fcntl(STDERR_FILENO, F_GETFL);
  const off_t at = flags >= 0 && (flags & O_APPEND) != 0 ? file.st_size : lseek(STDERR_FILENO, 0, SEEK_CUR);
  return at >= 0 && static_cast<std::uint64_t>(at) + bytes <= *limit;
}

}  // namespace

void LogLine(std::string_view text) {
  std::string line(text);
  line += '\n';
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  if (!Fits(line.size())) return;
  // A file takes the line in one write; a pipe or a terminal may take it in pieces.
  for (std::string_view rest = line; !rest.empty();) {
    const ssize_t written = write(STDERR_FILENO, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace localserver
