/*
 * Wraps libsodium for hashes, random secrets and sealed texts, and hands binary results out as
 * hexadecimal text. A `Sealer` takes its key from a file in the data folder, which is made when
 * missing. `Seal` and `Unseal` mirror each other around one layout: nonce, then authentication tag
 * and ciphertext, all in hexadecimal.
 */
#include "engine/platform/Crypto.h"

#include <fmt/format.h>
#include <sodium.h>

#include <fstream>

#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr std::size_t kHashSize = 16;
constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES;
// 24 bytes of nonce and 16 of tag make 40, so a text of 5 characters seals to 45 bytes, or 90
// digits.
constexpr std::size_t kSealOverhead = kNonceSize + crypto_secretbox_MACBYTES;
constexpr std::string_view kKeyFile = "store.key";

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void RequireSodium() {
  // A repeated call gives 1, not an error, so each entry point may call this without keeping
  // track.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string RandomBytes(std::size_t count) {
  RequireSodium();
  std::string bytes(count, '\0');
  randombytes_buf(bytes.data(), count);
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  std::string digits(bytes.size() * 2, '\0');
  // The size counts the terminating zero that libsodium writes, which lands on the string's own
  // terminator.
  sodium_bin2hex(digits.data(), digits.size() + 1, In(bytes), bytes.size());
  return digits;
}

std::optional<std::string> FromHex(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::string bytes(digits.size() / 2, '\0');
  // Without an end pointer, libsodium fails on any character that is not a digit, and on an odd
  // count, instead of stopping there.
  const int status = sodium_hex2bin(Out(bytes), bytes.size(), digits.data(), digits.size(), nullptr, nullptr, nullptr);
  return status == 0 ? std::optional(bytes) : std::nullopt;
}

}  // namespace

std::string HashOf(std::string_view bytes) {
  RequireSodium();
  std::string hash(kHashSize, '\0');
  crypto_generichash(Out(hash), hash.size(), In(bytes), bytes.size(), nullptr, 0);
  return ToHex(hash);
}

std::string HashOfFile(const std::filesystem::path& file) {
  constexpr std::size_t kPieceSize = 64 * 1024;
  RequireSodium();
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  crypto_generichash_state state;
  crypto_generichash_init(&state, nullptr, 0, kHashSize);
  std::string piece(kPieceSize, '\0');
  // The last read usually comes up short and fails, yet `gcount` still tells its bytes: 100 KiB
  // arrive as 64, then 36, and a count of 0 ends the loop.
  while (stream.read(piece.data(), kPieceSize) || stream.gcount() > 0) {
    crypto_generichash_update(&state, In(piece), static_cast<unsigned long long>(stream.gcount()));
  }
  if (stream.bad()) throw std::runtime_error("cannot read " + file.string());
  std::string hash(kHashSize, '\0');
  crypto_generichash_final(&state, Out(hash), hash.size());
  return ToHex(hash);
}

std::string ReadOrCreateSecret(const std::filesystem::path& path, std::size_t digits) {
  if (std::filesystem::exists(path)) {
    const auto stored = ReadFile(path);
    if (stored && stored->size() == digits && FromHex(*stored)) return *stored;
    // When this is the sealing key, what was sealed with the old one no longer opens after the
    // replacement.
    SetAsideDamagedFile(path, fmt::format("it does not hold {} hexadecimal digits", digits));
  }
  // `digits` has to be even, as two make a byte: 64 digits take 32 random bytes.
  const std::string secret = ToHex(RandomBytes(digits / 2));
  WriteFileAtomically(path, secret);
  return secret;
}

Sealer::Sealer(const std::filesystem::path& dataFolder)
    : _key(FromHex(ReadOrCreateSecret(dataFolder / kKeyFile, 2 * crypto_secretbox_KEYBYTES)).value()) {
  RequireSodium();
}

std::string Sealer::Seal(std::string_view text) const {
  // Each text needs a fresh nonce, since reusing one under the same key breaks the encryption. It
  // is no secret, so it travels in front.
  std::string box = RandomBytes(kNonceSize);
  box.resize(kSealOverhead + text.size());
  crypto_secretbox_easy(Out(box) + kNonceSize, In(text), text.size(), In(box), In(_key));
  return ToHex(box);
}

std::optional<std::string> Sealer::Unseal(std::string_view sealed) const {
  const auto box = FromHex(sealed);
  // An empty text seals to exactly the overhead, so that size is valid; anything smaller would
  // make the subtraction below wrap around.
  if (!box || box->size() < kSealOverhead) return std::nullopt;
  std::string text(box->size() - kSealOverhead, '\0');
  const int status =
      crypto_secretbox_open_easy(Out(text), In(*box) + kNonceSize, box->size() - kNonceSize, In(*box), In(_key));
  return status == 0 ? std::optional(text) : std::nullopt;
}

}  // namespace engine
