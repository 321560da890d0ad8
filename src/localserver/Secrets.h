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
/// A keyed hash of the text, in hexadecimal: only a holder of the key can make it.
std::string Sign(std::string_view key, std::string_view text);
/// In time that does not depend on where the two differ.
bool SignatureMatches(std::string_view key, std::string_view text, std::string_view signature);

/// Says, under the key, that a device has signed in with an address. It holds until `expiresAt`, in Unix seconds.
std::string SignInAssertion(std::string_view key, std::string_view email, std::string_view deviceId,
                            std::int64_t expiresAt);
/// Whether the assertion was made under the key for this address and device, and still holds at `now`.
bool IsSignInAssertion(std::string_view key, std::string_view assertion, std::string_view email,
                       std::string_view deviceId, std::int64_t now);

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
