#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "localserver/Request.h"

namespace localserver {

/// A file that is open for reading, shared by the replies that send it.
class HostedFile {
 public:
  /// Throws when the file cannot be opened.
  explicit HostedFile(const std::filesystem::path& file);
  /// Takes over a file that is open for reading.
  explicit HostedFile(int descriptor);
  ~HostedFile();
  HostedFile(const HostedFile&) = delete;
  HostedFile& operator=(const HostedFile&) = delete;

  std::size_t Size() const { return _size; }
  /// Sends up to `length` bytes from `offset` on to the socket, straight from the system's cache of the file, as far
  /// as the socket takes them without waiting; gives how many, 0 past the end, or -1 with `errno` set. A peer that has
  /// hung up raises SIGPIPE, which the caller blocks.
  ssize_t SendTo(int socket, std::size_t offset, std::size_t length) const;

 private:
  int _descriptor = -1;
  std::size_t _size = 0;
};

/// The file at `path` below `folder`. A path that would leave the folder is not found.
Reply ServeContentFile(const std::filesystem::path& folder, const std::string& path);

}  // namespace localserver
