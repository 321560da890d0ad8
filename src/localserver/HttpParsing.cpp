#include "localserver/HttpParsing.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "localserver/Request.h"

namespace localserver {
namespace {

constexpr int kBadRequest = 400;
constexpr int kHeadersTooLarge = 431;

[[noreturn]] void Malformed(const char* what) { throw ScriptError(ErrorCode::kInvalidParameters, what, kBadRequest); }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return lower;
}

/// Percent-escapes decoded; a '+' stays one, as it does in a path.
std::string DecodePath(std::string_view encoded) {
  std::string path;
  path.reserve(encoded.size());
  for (std::size_t at = 0; at < encoded.size(); ++at) {
    if (encoded[at] == '%' && at + 2 < encoded.size() && HexDigit(encoded[at + 1]) >= 0 &&
        HexDigit(encoded[at + 2]) >= 0) {
      path += static_cast<char>(HexDigit(encoded[at + 1]) * 16 + HexDigit(encoded[at + 2]));
      at += 2;
    } else {
      path += encoded[at];
    }
  }
  return path;
}

bool IsToken(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](unsigned char letter) {
    return std::isalnum(letter) ||
           std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(letter)) != std::string_view::npos;
  });
}

/// A line of the head without its end, and the rest after it.
std::string_view NextLine(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

std::optional<std::size_t> NumberOf(std::string_view digits, int base = 10) {
  std::size_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

}  // namespace

int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

bool EqualsInAnyCase(std::string_view text, std::string_view lower) {
  return std::ranges::equal(text, lower,
                            [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::optional<std::size_t> HeadLength(std::string_view arrived) {
  for (std::size_t end = arrived.find('\n'); end != std::string_view::npos; end = arrived.find('\n', end + 1)) {
    const std::string_view after = arrived.substr(end + 1);
    if (after.starts_with('\n')) return end + 2;
    if (after.starts_with("\r\n")) return end + 3;
  }
  return std::nullopt;
}

std::optional<std::string_view> RequestHead::Header(std::string_view name) const {
  const auto found =
      std::ranges::find_if(headers.rbegin(), headers.rend(), [&](const auto& header) { return header.first == name; });
  if (found == headers.rend()) return std::nullopt;
  return found->second;
}

RequestHead ParseHead(std::string_view head) {
  std::string_view rest = head;
  const std::string_view requestLine = NextLine(rest);
  const std::size_t firstSpace = requestLine.find(' ');
  const std::size_t lastSpace = requestLine.rfind(' ');
  if (firstSpace == std::string_view::npos || firstSpace == lastSpace) Malformed("the request line is malformed");
  const std::string_view method = requestLine.substr(0, firstSpace);
  const std::string_view target = requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1);
  const std::string_view version = requestLine.substr(lastSpace + 1);
  if (!IsToken(method) || !target.starts_with('/') || (version != "HTTP/1.1" && version != "HTTP/1.0")) {
    Malformed("the request line is malformed");
  }

  RequestHead parsed{.method = std::string(method), .path = DecodePath(target.substr(0, target.find('?')))};
  while (!rest.empty()) {
    const std::string_view line = NextLine(rest);
    if (line.empty()) break;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) Malformed("a header is malformed");
    if (parsed.headers.size() == kMaxHeaders) {
      throw ScriptError(ErrorCode::kInvalidParameters, "too many headers", kHeadersTooLarge);
    }
    parsed.headers.emplace_back(Lower(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
  }
  return parsed;
}

std::optional<ByteRange> RangeOf(std::optional<std::string_view> header, std::size_t size) {
  const ByteRange whole{.offset = 0, .length = size};
  constexpr std::string_view kUnit = "bytes=";
  if (!header || !EqualsInAnyCase(header->substr(0, kUnit.size()), kUnit)) return whole;
  const std::string_view asked = Trimmed(header->substr(kUnit.size()));
  const std::size_t dash = asked.find('-');
  if (asked.find(',') != std::string_view::npos || dash == std::string_view::npos) return whole;
  const std::string_view firstText = Trimmed(asked.substr(0, dash));
  const std::string_view lastText = Trimmed(asked.substr(dash + 1));
  const std::optional<std::size_t> first = NumberOf(firstText);
  const std::optional<std::size_t> last = NumberOf(lastText);
  if ((!firstText.empty() && !first) || (!lastText.empty() && !last) || (!first && !last)) return whole;

  std::size_t start = 0;
  std::size_t end = size;
  if (!first) {
    if (*last == 0) return std::nullopt;
    start = size - std::min(size, *last);
  } else {
    start = *first;
    if (last) {
      if (*last < *first) return whole;
      end = std::min(size, *last + 1);
    }
  }
  if (start >= size) return std::nullopt;
  return ByteRange{.offset = start, .length = end - start, .isPart = true};
}

std::size_t ChunkedBody::Take(std::string_view bytes, std::string& body) {
  std::size_t used = 0;
  while (used < bytes.size() && _stage != Stage::kDone) {
    if (_stage == Stage::kData) {
      const std::size_t count = std::min(_left, bytes.size() - used);
      body.append(bytes.substr(used, count));
      used += count;
      _left -= count;
      if (_left == 0) _stage = Stage::kDataEnd;
      continue;
    }
    const char next = bytes[used++];
    if (next == '\n') {
      EndLine();
      continue;
    }
    _line += next;
    // The CR before the line's LF is not the line's.
    if (_line.size() > kMaxChunkLine + (next == '\r' ? 1 : 0)) Malformed("a line of the chunked body is too long");
  }
  return used;
}

void ChunkedBody::EndLine() {
  std::string_view line = _line;
  if (line.ends_with('\r')) line.remove_suffix(1);
  switch (_stage) {
    case Stage::kSize: {
      const std::string_view digits = Trimmed(line.substr(0, line.find(';')));
      // Fifteen hex digits would already be far beyond any body that a script takes.
      const std::optional<std::size_t> size = digits.size() < 15 ? NumberOf(digits, 16) : std::nullopt;
      if (!size) Malformed("a chunk's size is malformed");
      _left = *size;
      _stage = _left == 0 ? Stage::kTrailer : Stage::kData;
      break;
    }
    case Stage::kDataEnd:
      if (!line.empty()) Malformed("a chunk is longer than its size");
      _stage = Stage::kSize;
      break;
    case Stage::kTrailer:
      _trailerBytes += line.size();
      if (line.empty()) _stage = Stage::kDone;
      if (_trailerBytes > kMaxHeadBytes) Malformed("the chunked body's trailer is too long");
      break;
    default:
      break;
  }
  _line.clear();
}

}  // namespace localserver
