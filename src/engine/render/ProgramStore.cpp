#include "engine/render/ProgramStore.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

/// A kept program's file: the hash of all that follows it; what the program was linked from, the driver and the hash
/// of its sources, ended by a zero byte; the driver's binary format; and the binary. A file copied or renamed onto
/// another's name is whole, but tells that it was linked from other sources.
constexpr size_t kHashSize = 32;
constexpr size_t kFormatSize = sizeof(uint32_t);

std::string DriverString(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "";
}

bool CanKeepPrograms() {
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  return formats > 0;
}

struct KeptProgram {
  uint32_t format = 0;
  std::string_view binary;
};

/// The program that a file keeps, if it is whole and was linked from `origin`.
std::optional<KeptProgram> Read(std::string_view bytes, std::string_view origin) {
  if (bytes.size() <= kHashSize) return std::nullopt;
  const std::string_view rest = bytes.substr(kHashSize);
  if (bytes.substr(0, kHashSize) != HashOf(rest)) return std::nullopt;
  const size_t end = rest.find('\0');
  if (end == rest.npos || rest.substr(0, end) != origin || rest.size() <= end + 1 + kFormatSize) return std::nullopt;
  KeptProgram kept;
  std::memcpy(&kept.format, rest.data() + end + 1, kFormatSize);
  kept.binary = rest.substr(end + 1 + kFormatSize);
  return kept;
}

}  // namespace

ProgramStore::ProgramStore(std::filesystem::path folder)
    : _folder(!folder.empty() && CanKeepPrograms() ? std::move(folder) : std::filesystem::path()),
      _driver(DriverString(GL_VENDOR) + '\n' + DriverString(GL_RENDERER) + '\n' + DriverString(GL_VERSION)) {}

std::string ProgramStore::OriginOf(const std::string& sources) const { return _driver + '\n' + HashOf(sources); }

std::filesystem::path ProgramStore::FileFor(const std::string& sources) const {
  return _folder / (HashOf(_driver + '\n' + sources) + ".program");
}

unsigned ProgramStore::Load(const std::string& sources) const {
  if (_folder.empty()) return 0;
  const std::filesystem::path file = FileFor(sources);
  const std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) return 0;
  const std::optional<KeptProgram> kept = Read(*bytes, OriginOf(sources));
  if (!kept) {
    // Once a run: a folder copied with its names mixed up holds many such files.
    if (!std::exchange(_hasWarned, true)) {
      LogWarning(
          "The kept program {} is damaged or holds another program, so it and any other such are compiled "
          "again and replaced",
          file.string());
    }
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glProgramBinary(program, kept->format, kept->binary.data(), static_cast<GLsizei>(kept->binary.size()));
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (isLinked == GL_TRUE) return program;
  glDeleteProgram(program);  // The driver no longer takes it, as after an update: compiled and kept again.
  return 0;
}

void ProgramStore::Keep(unsigned program, const std::string& sources) const {
  if (_folder.empty()) return;
  GLint isLinked = GL_FALSE;
  GLint length = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (isLinked != GL_TRUE || length <= 0) return;
  std::string binary(static_cast<size_t>(length), '\0');
  GLenum format = 0;
  GLsizei written = 0;
  glGetProgramBinary(program, length, &written, &format, binary.data());
  binary.resize(static_cast<size_t>(std::max(written, 0)));
  if (binary.empty()) return;
  std::string rest = OriginOf(sources) + '\0';
  const auto stored = static_cast<uint32_t>(format);
  rest.append(reinterpret_cast<const char*>(&stored), kFormatSize);
  rest += binary;
  try {
    WriteFileAtomically(FileFor(sources), HashOf(rest) + rest, FileUse::Cache);
  } catch (const std::system_error& error) {
    LogWarning("A program is not kept: {}", error.what());
  }
}

}  // namespace engine
