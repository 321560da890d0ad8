#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// 32 hexadecimal digits that identify `bytes`.
std::string HashOf(std::string_view bytes);
/// That of the file's bytes, read a piece at a time. Throws when the file cannot be read.
std::string HashOfFile(const std::filesystem::path& file);

/// Returns the random hexadecimal text kept in an owner-only file, making it at the first call.
std::string ReadOrCreateSecret(const std::filesystem::path& path, std::size_t digits);

/// Encrypts and authenticates short texts with a key that this installation made at its first start.
class Sealer {
 public:
  explicit Sealer(const std::filesystem::path& dataFolder);

  std::string Seal(std::string_view text) const;
  /// None when `sealed` was altered or made with another key.
  std::optional<std::string> Unseal(std::string_view sealed) const;

 private:
  std::string _key;
};

}  // namespace engine
