#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace localserver {

/// The longest request line and headers, and the most headers, that a request may have.
inline constexpr std::size_t kMaxHeadBytes = 16 << 10;
inline constexpr std::size_t kMaxHeaders = 64;
/// The longest line of a chunked body's framing, without its line end: a chunk's size with its extensions, or a
/// trailer.
inline constexpr std::size_t kMaxChunkLine = 4 << 10;

/// The value of a hexadecimal digit, or -1 for any other character.
int HexDigit(char digit);

/// Whether `text` is `lower`, a word given in lower case, in any case: as names and tokens of HTTP are compared.
bool EqualsInAnyCase(std::string_view text, std::string_view lower);

/// The length of the request line and headers at the start of `arrived`, up to and with the empty line that ends
/// them, whether lines end in CRLF or a bare LF; none while that line has not arrived.
std::optional<std::size_t> HeadLength(std::string_view arrived);

/// The request line and headers of an HTTP request.
struct RequestHead {
  std::string method;
  /// Decoded, without the query, and with its leading slash.
  std::string path;
  /// In the order sent, each name in lower case.
  std::vector<std::pair<std::string, std::string>> headers;

  /// The value of the last header of the name, given in lower case.
  std::optional<std::string_view> Header(std::string_view name) const;
};

/// Parses a head that ends with its empty line. Throws a `ScriptError` with the status to answer: 400 when it is
/// malformed, 431 for too many headers.
RequestHead ParseHead(std::string_view head);

/// The part of a file that a `Range` header asks for.
struct ByteRange {
  std::size_t offset = 0;
  std::size_t length = 0;
  /// False for the whole file.
  bool isPart = false;
};

/// The one range that `header` asks for in a file of `size` bytes; none when it lies beyond the file. No header, one
/// that cannot be read or that ends before it starts, and several ranges get the whole file once: several would let a
/// short request ask for the file many times over.
std::optional<ByteRange> RangeOf(std::optional<std::string_view> header, std::size_t size);

/// Takes a chunked body as it arrives, in pieces of any size, and keeps what its chunks carry. Each line of its framing
/// is bounded, so that a line that never ends is refused rather than held.
class ChunkedBody {
 public:
  /// Appends the data of `bytes` to `body`; gives how many of them belonged to the body, all of them until it is
  /// complete. Throws a `ScriptError` (400) on bad framing.
  std::size_t Take(std::string_view bytes, std::string& body);
  bool IsComplete() const { return _stage == Stage::kDone; }

 private:
  enum class Stage { kSize, kData, kDataEnd, kTrailer, kDone };

  /// Ends the line in `_line`.
  void EndLine();

  Stage _stage = Stage::kSize;
  std::string _line;
  std::size_t _left = 0;
  std::size_t _trailerBytes = 0;
};

}  // namespace localserver
