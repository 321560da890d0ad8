#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace localserver {

/// Device ids and tokens are long and random, so a plain hash protects them and can be looked up.
std::string HashSecret(std::string_view secret);
/// Always from the system's secure source.
std::string NewToken();
std::string ToBase64(std::string_view bytes);

/// Draws from the system's secure source, or repeatably when seeded.
class RandomSource {
 public:
  explicit RandomSource(std::optional<std::uint64_t> seed);

  /// From 0 to `count` - 1.
  int Below(int count);

 private:
  std::optional<std::mt19937_64> _seeded;
};

}  // namespace localserver
