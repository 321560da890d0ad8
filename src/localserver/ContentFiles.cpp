/*
 * Turns a path below a folder into a reply that holds the opened file, whose bytes are sent later
 * through a descriptor that closes with its last owner.
 */
#include "localserver/ContentFiles.h"

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace localserver {
namespace {

// An absolute path would replace the folder when joined, and a zero byte would cut the name short
// at `open`. Whole steps are compared, so `a..b` passes but `a/../b` does not.
bool StaysInside(const std::filesystem::path& path) {
  return path.is_relative() && path.native().find('\0') == std::string::npos &&
         std::ranges::none_of(path, [](const std::filesystem::path& step) { return step == ".."; });
}

}  // namespace

HostedFile::HostedFile(const std::filesystem::path& file) : _descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
  struct stat status{};
  if (_descriptor < 0 || fstat(_descriptor, &status) != 0) {
    // The destructor does not run for a constructor that throws.
    if (_descriptor >= 0) close(_descriptor);
    throw std::runtime_error("cannot read " + file.string());
  }
  _size = static_cast<std::size_t>(status.st_size);
}

HostedFile::HostedFile(int descriptor) : _descriptor(descriptor) {
  struct stat status{};
  if (fstat(_descriptor, &status) != 0) {
    close(_descriptor);
    throw std::runtime_error("cannot read a reply's file");
  }
  _size = static_cast<std::size_t>(status.st_size);
}

HostedFile::~HostedFile() { close(_descriptor); }

ssize_t HostedFile::SendTo(int socket, std::size_t offset, std::size_t length) const {
  // `sendfile` advances this copy, not the descriptor's own position, so replies sharing the file
  // can each send from their own offset.
  auto from = static_cast<off_t>(offset);
  return sendfile(socket, _descriptor, &from, length);
}

Reply ServeContentFile(const std::filesystem::path& folder, const std::string& path) {
  const std::filesystem::path file = folder / path;
  std::error_code unreadable;
  if (!StaysInside(path) || !std::filesystem::is_regular_file(file, unreadable)) {
    throw ScriptError(ErrorCode::kNotFound, "no such file");
  }
  Reply reply("");
  reply.contentType = "application/octet-stream";
  reply.file = std::make_shared<const HostedFile>(file);
  return reply;
}

}  // namespace localserver
