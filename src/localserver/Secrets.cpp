#include "localserver/Secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace localserver {
namespace {

using Digest = std::array<unsigned char, crypto_generichash_BYTES>;

void RequireSodium() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

const unsigned char* BytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string ToHex(const Digest& digest) { return fmt::format("{:02x}", fmt::join(digest, "")); }

/// Addresses are stored in lower case, and so compared.
std::string AssertedText(std::string_view email, std::string_view deviceId, std::int64_t expiresAt) {
  std::string address(email);
  for (char& c : address) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return fmt::format("sign-in\n{}\n{}\n{}", address, deviceId, expiresAt);
}

}  // namespace

std::string HashSecret(std::string_view secret) {
  Digest digest{};
  crypto_generichash(digest.data(), digest.size(), BytesOf(secret), secret.size(), nullptr, 0);
  return ToHex(digest);
}

std::string NewToken() {
  RequireSodium();
  Digest bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  return ToHex(bytes);
}

std::string ToBase64(std::string_view bytes) {
  std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), BytesOf(bytes), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  text.pop_back();  // The terminating zero.
  return text;
}

std::string Sign(std::string_view key, std::string_view text) {
  RequireSodium();
  std::array<unsigned char, crypto_auth_hmacsha256_BYTES> mac{};
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, BytesOf(key), key.size());
  crypto_auth_hmacsha256_update(&state, BytesOf(text), text.size());
  crypto_auth_hmacsha256_final(&state, mac.data());
  return fmt::format("{:02x}", fmt::join(mac, ""));
}

bool SignatureMatches(std::string_view key, std::string_view text, std::string_view signature) {
  const std::string expected = Sign(key, text);
  return signature.size() == expected.size() && sodium_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

std::string SignInAssertion(std::string_view key, std::string_view email, std::string_view deviceId,
                            std::int64_t expiresAt) {
  return fmt::format("{}.{}", expiresAt, Sign(key, AssertedText(email, deviceId, expiresAt)));
}

bool IsSignInAssertion(std::string_view key, std::string_view assertion, std::string_view email,
                       std::string_view deviceId, std::int64_t now) {
  const std::size_t dot = assertion.find('.');
  if (dot == std::string_view::npos) return false;
  std::int64_t expiresAt = 0;
  const auto [end, error] = std::from_chars(assertion.data(), assertion.data() + dot, expiresAt);
  if (error != std::errc() || end != assertion.data() + dot || expiresAt < now) return false;
  return SignatureMatches(key, AssertedText(email, deviceId, expiresAt), assertion.substr(dot + 1));
}

RandomSource::RandomSource(std::optional<std::uint64_t> seed) {
  RequireSodium();
  if (seed) _seeded.emplace(*seed);
}

int RandomSource::Below(int count) {
  if (count <= 0) throw std::invalid_argument("nothing to draw from");
  return static_cast<int>(_seeded ? (*_seeded)() % count : randombytes_uniform(count));
}

}  // namespace localserver
