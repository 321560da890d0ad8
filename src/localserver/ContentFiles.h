#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "localserver/Request.h"

namespace localserver {

/// A file that is open for reading, shared by the replies that send it.
class HostedFile {
 public:
  /// Throws when the file cannot be opened.
  explicit HostedFile(const std::filesystem::path& file);
  ~HostedFile();
  HostedFile(const HostedFile&) = delete;
  HostedFile& operator=(const HostedFile&) = delete;

  std::size_t Size() const { return _size; }
  /// Fills `into` from `offset` on, as far as the file goes; gives how much, 0 at the end or on failure.
  std::size_t Read(std::size_t offset, std::span<char> into) const;

 private:
  int _descriptor = -1;
  std::size_t _size = 0;
};

/// The file at `path` below `folder`. A path that would leave the folder is not found.
Reply ServeContentFile(const std::filesystem::path& folder, const std::string& path);

}  // namespace localserver
