#include "engine/render/ProgramStore.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

/// A kept program's file: the driver's binary format, the hash of the binary, and the binary.
constexpr size_t kFormatSize = sizeof(uint32_t);
constexpr size_t kHashSize = 32;
constexpr size_t kHeaderSize = kFormatSize + kHashSize;

std::string DriverString(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "";
}

bool CanKeepPrograms() {
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  return formats > 0;
}

}  // namespace

ProgramStore::ProgramStore(std::filesystem::path folder)
    : _folder(!folder.empty() && CanKeepPrograms() ? std::move(folder) : std::filesystem::path()),
      _driver(DriverString(GL_VENDOR) + '\n' + DriverString(GL_RENDERER) + '\n' + DriverString(GL_VERSION)) {}

std::filesystem::path ProgramStore::FileFor(const std::string& sources) const {
  return _folder / (HashOf(_driver + '\n' + sources) + ".program");
}

unsigned ProgramStore::Load(const std::string& sources) const {
  if (_folder.empty()) return 0;
  const std::filesystem::path file = FileFor(sources);
  const std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) return 0;
  const std::string_view binary = std::string_view(*bytes).substr(std::min(bytes->size(), kHeaderSize));
  if (bytes->size() <= kHeaderSize || bytes->compare(kFormatSize, kHashSize, HashOf(binary)) != 0) {
    LogWarning("The kept program {} is damaged, so it is compiled again", file.string());
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return 0;
  }
  uint32_t format = 0;
  std::memcpy(&format, bytes->data(), kFormatSize);
  const GLuint program = glCreateProgram();
  glProgramBinary(program, format, binary.data(), static_cast<GLsizei>(binary.size()));
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (isLinked == GL_TRUE) return program;
  glDeleteProgram(program);  // Made by another driver, or another version of it: compiled and kept again.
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
  std::string bytes(kFormatSize, '\0');
  const auto stored = static_cast<uint32_t>(format);
  std::memcpy(bytes.data(), &stored, kFormatSize);
  bytes += HashOf(binary) + binary;
  try {
    WriteFileAtomically(FileFor(sources), bytes, FileUse::Cache);
  } catch (const std::system_error& error) {
    LogWarning("A program is not kept: {}", error.what());
  }
}

}  // namespace engine
