#include "localserver/Secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace localserver {
namespace {

using Digest = std::array<unsigned char, crypto_generichash_BYTES>;

void RequireSodium() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

const unsigned char* BytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string ToHex(const Digest& digest) { return fmt::format("{:02x}", fmt::join(digest, "")); }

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

RandomSource::RandomSource(std::optional<std::uint64_t> seed) {
  RequireSodium();
  if (seed) _seeded.emplace(*seed);
}

int RandomSource::Below(int count) {
  if (count <= 0) throw std::invalid_argument("nothing to draw from");
  return static_cast<int>(_seeded ? (*_seeded)() % count : randombytes_uniform(count));
}

}  // namespace localserver
