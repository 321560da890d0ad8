#include "localserver/ContentFiles.h"

#include <algorithm>
#include <fstream>

namespace localserver {
namespace {

bool StaysInside(const std::filesystem::path& path) {
  return path.is_relative() && path.native().find('\0') == std::string::npos &&
         std::ranges::none_of(path, [](const std::filesystem::path& step) { return step == ".."; });
}

}  // namespace

Reply ServeContentFile(const std::filesystem::path& folder, const std::string& path) {
  const std::filesystem::path file = folder / path;
  std::error_code unreadable;
  if (!StaysInside(path) || !std::filesystem::is_regular_file(file, unreadable)) {
    throw ScriptError(ErrorCode::kNotFound, "no such file");
  }

  Reply reply(std::string(std::filesystem::file_size(file), '\0'));
  reply.contentType = "application/octet-stream";
  if (!std::ifstream(file, std::ios::binary).read(reply.body.data(), std::ssize(reply.body))) {
    throw std::runtime_error("cannot read " + file.string());
  }
  return reply;
}

}  // namespace localserver
