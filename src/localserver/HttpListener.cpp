/*
 * Turns the raw requests that `Connections` reads into `Request` objects, and whatever goes wrong
 * on the way into error replies. The constructor wraps the caller's callbacks in four closures
 * that add the HTTP rules: methods, the cap on body size, the path without its slash, and form
 * parsing. `ToRequest` consumes the body, so that a large form is decoded in its own memory,
 * whereas the look at who is writing goes through `ShortFields`, which only views the body and
 * leaves it whole. Both start from `BareRequest` and decode through `DecodeInPlace`, so a field
 * passes the same UTF-8 check either way.
 */
#include "localserver/HttpListener.h"

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "localserver/Connections.h"
#include "localserver/HttpParsing.h"
#include "localserver/LogLine.h"

namespace localserver {
namespace {

/// The largest body of any script: the migration of a long old save.
constexpr std::size_t kMaxBodyBytes = 32 << 20;
constexpr int kMethodNotAllowed = 405;
constexpr int kBusy = 503;

/// Whether the text is UTF-8. Forms are mostly ASCII, which is passed over eight bytes at a time; each other character
/// is checked alone.
bool IsUtf8(std::string_view text) {
  // The top bit of each of eight bytes. ASCII bytes have it clear, so one test covers the whole
  // word, in whichever byte order the machine reads it.
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  const auto isAsciiWord = [&](std::size_t from) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + from, sizeof word);
    return (word & kHighBits) == 0;
  };
  std::size_t at = 0;
  while (at < text.size()) {
    while (at + sizeof(std::uint64_t) <= text.size() && isAsciiWord(at)) at += sizeof(std::uint64_t);
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
    if (at == text.size()) return true;
    const auto lead = static_cast<unsigned char>(text[at]);
    // The length needs to be right only for a valid lead byte: 0xC3 gives 2. A stray continuation
    // byte such as 0x80 also gives 2, and `is_valid` then refuses it.
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (at + length > text.size()) return false;
    const std::string_view character = text.substr(at, length);
    if (!utf8::is_valid(character.begin(), character.end())) return false;
    at += length;
  }
  return true;
}

/// Decodes in place, since a decoded text is never longer than its encoding. The runs between escapes are moved
/// whole, so that a long form costs little more than a copy of it.
void DecodeInPlace(std::string& text) {
  char* const data = text.data();
  const std::size_t size = text.size();
  // Gives `size` when there is no more, so that the smaller of the two positions is the end of the
  // text once both have run out.
  const auto next = [&](char wanted, std::size_t from) {
    const void* found = from < size ? std::memchr(data + from, wanted, size - from) : nullptr;
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - data) : size;
  };
  std::size_t nextPercent = next('%', 0);
  std::size_t nextPlus = next('+', 0);
  std::size_t to = 0;
  std::size_t at = 0;
  while (at < size) {
    // A position is searched for again only once it has been passed. A text with many '+' and no
    // '%' is thus scanned for '%' once, not once for each '+'.
    if (nextPercent < at) nextPercent = next('%', at);
    if (nextPlus < at) nextPlus = next('+', at);
    const std::size_t escape = std::min(nextPercent, nextPlus);
    // The two ranges may overlap, hence `memmove`. Until the first escape has shortened the text,
    // everything already lies in its place.
    if (to != at) std::memmove(data + to, data + at, escape - at);
    to += escape - at;
    at = escape;
    if (at == size) break;
    if (data[at] == '+') {
      data[to++] = ' ';
      ++at;
    } else if (at + 2 < size && HexDigit(data[at + 1]) >= 0 && HexDigit(data[at + 2]) >= 0) {
      // "%41" becomes 4 * 16 + 1 = 65, which is 'A'.
      data[to++] = static_cast<char>(HexDigit(data[at + 1]) * 16 + HexDigit(data[at + 2]));
      at += 3;
    } else {
      // A '%' without two hex digits after it stays as it is, so "100%" remains "100%" and "%%41"
      // becomes "%A".
      data[to++] = data[at++];
    }
  }
  text.resize(to);
  // Checked after decoding, since escapes can spell any byte: "%FF" is plain ASCII before and not
  // UTF-8 after.
  if (!IsUtf8(text)) throw ScriptError(ErrorCode::kInvalidParameters, "the form is not UTF-8");
}

std::string Decode(std::string_view encoded) {
  std::string text(encoded);
  DecodeInPlace(text);
  return text;
}

/// Each field of the body's pairs "name=value" joined by '&'.
std::vector<std::string_view> PairsOf(std::string_view body) {
  std::vector<std::string_view> pairs;
  while (!body.empty()) {
    const std::string_view pair = body.substr(0, body.find('&'));
    // The last pair has no '&' behind it, and removing more than is left would be undefined. Empty
    // pairs are dropped: "a=1&&b=2" gives two.
    body.remove_prefix(std::min(body.size(), pair.size() + 1));
    if (!pair.empty()) pairs.push_back(pair);
  }
  return pairs;
}

/// The form's fields. The longest value is decoded in the body's own memory, so that a large form is not held
/// twice; `holdMore` is asked for the copies of the others.
std::map<std::string, std::string> ParseForm(std::string body, const std::function<bool(std::size_t)>& holdMore) {
  // The pairs are views into `body`, so nothing may read through them once it has been moved from.
  const std::vector<std::string_view> pairs = PairsOf(body);
  const auto longest = std::ranges::max_element(pairs, {}, &std::string_view::size);
  if (longest == pairs.end()) return {};
  // An upper bound for the copies, as decoding never lengthens a text.
  if (holdMore && !holdMore(body.size() - longest->size())) {
    throw ScriptError(ErrorCode::kInternal, "the server is busy", kBusy);
  }
  std::map<std::string, std::string> fields;
  for (auto pair = pairs.begin(); pair != pairs.end(); ++pair) {
    if (pair == longest) continue;
    const std::size_t equals = pair->find('=');
    // Split before decoding, so that an escaped "%3D" in a name does not end it. Of a name given
    // twice, the later value stands, but the longest pair, stored last, wins over both.
    fields[Decode(pair->substr(0, equals))] = equals == std::string_view::npos ? "" : Decode(pair->substr(equals + 1));
  }
  const std::size_t equals = longest->find('=');
  std::string name = Decode(longest->substr(0, equals));
  // Taken as offsets before the move below. In "id=7&save=a%20b&v=1" the longest pair starts at 5
  // and is 10 long, so its value runs from 10 up to 15.
  const auto pairStart = static_cast<std::size_t>(longest->data() - body.data());
  const std::size_t valueEnd = pairStart + longest->size();
  const std::size_t valueStart = equals == std::string_view::npos ? valueEnd : pairStart + equals + 1;
  std::string value = std::move(body);
  // The tail goes first, because `valueEnd` counts from the start of the body and would no longer
  // fit once the front was erased.
  value.resize(valueEnd);
  value.erase(0, valueStart);
  DecodeInPlace(value);
  fields[std::move(name)] = std::move(value);
  return fields;
}

/// The fields of a form that are short, as ids, device ids and numbers are, read as `ParseForm` reads them; the long
/// texts are left where they are.
std::map<std::string, std::string> ShortFields(std::string_view body) {
  constexpr std::size_t kLongestShort = 1 << 10;
  const std::vector<std::string_view> pairs = PairsOf(body);
  const auto longest = std::ranges::max_element(pairs, {}, &std::string_view::size);
  std::map<std::string, std::string> fields;
  const auto take = [&](std::string_view pair) {
    // Measured on the whole encoded pair, name included.
    if (pair.size() > kLongestShort) return;
    const std::size_t equals = pair.find('=');
    fields[Decode(pair.substr(0, equals))] = equals == std::string_view::npos ? "" : Decode(pair.substr(equals + 1));
  };
  for (auto pair = pairs.begin(); pair != pairs.end(); ++pair) {
    if (pair != longest) take(*pair);
  }
  // Last, as in `ParseForm`, so that where all pairs are short the same one of a repeated name
  // wins.
  if (longest != pairs.end()) take(*longest);
  return fields;
}

/// The request without its form's fields.
Request BareRequest(const Incoming& incoming) {
  const RequestHead& head = incoming.head;
  // The path must not be empty, since `substr(1)` would throw.
  return {.path = head.path.substr(1),
          .authorization = std::string(head.Header("authorization").value_or("")),
          .address = incoming.client,
          .isFromThisMachine = incoming.client.starts_with("127.") || incoming.client == "::1",
          .holdMore = incoming.holdMore,
          .isAbandoned = incoming.isAbandoned,
          .arrived = incoming.arrived,
          .player = incoming.player,
          .placed = incoming.placed,
          .later = incoming.later};
}

bool IsForm(const RequestHead& head) {
  // Only the start is compared, as a charset may follow the type.
  return head.Header("content-type").value_or("").starts_with("application/x-www-form-urlencoded");
}

/// A form's body becomes its fields.
Request ToRequest(Incoming& incoming) {
  const RequestHead& head = incoming.head;
  const std::string_view contentType = head.Header("content-type").value_or("");
  if (contentType.starts_with("multipart/form-data")) {
    throw ScriptError(ErrorCode::kInvalidParameters, "the form must be URL-encoded");
  }
  Request request = BareRequest(incoming);
  if (IsForm(head)) {
    // `exchange` leaves the incoming body certainly empty, and the form's parser becomes the sole
    // owner of its memory.
    request.fields = ParseForm(std::exchange(incoming.body, {}), incoming.holdMore);
  } else {
    request.body = std::move(incoming.body);
  }
  return request;
}

Reply ErrorReply(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const ScriptError& error) {
    return Reply::Error(error);
  } catch (const std::exception& error) {
    // The details go to the log alone; the reply says only that the server failed.
    LogLine(fmt::format("server: {}", error.what()));
    return Reply::Error({ErrorCode::kInternal, "the server failed"});
  }
}

}  // namespace

HttpListener::HttpListener(const std::string& host, int port, const std::string& proxy, Handler handler,
                           BodyLimit bodyLimit, Writes writes, PlayerOf playerOf, int listening) {
  auto serve = [handler = std::move(handler)](Incoming& incoming) -> std::optional<Reply> {
    const std::string& method = incoming.head.method;
    try {
      if (method != "GET" && method != "HEAD" && method != "POST") {
        throw ScriptError(ErrorCode::kInvalidParameters, "only GET and POST are served", kMethodNotAllowed);
      }
      // Inside the `try`, so that a malformed form is answered like a failure of the handler. HEAD
      // is passed on as a GET is, with `isPost` false.
      Exchange exchange{
          .isPost = method == "POST", .request = ToRequest(incoming), .isAbandoned = incoming.isAbandoned};
      return handler(exchange);
    } catch (...) {
      return ErrorReply(std::current_exception());
    }
  };
  auto limit = [bodyLimit = std::move(bodyLimit)](const RequestHead& head) -> std::size_t {
    // Any other method may carry no body. For a POST, the cap holds even where `bodyLimit` allows
    // more.
    if (head.method != "POST") return 0;
    return std::min(bodyLimit(std::string_view(head.path).substr(1)), kMaxBodyBytes);
  };
  auto writing = [writes = std::move(writes)](const RequestHead& head) {
    return head.method == "POST" && writes(std::string_view(head.path).substr(1));
  };
  auto player = [playerOf = std::move(playerOf)](const Incoming& incoming) -> std::string {
    if (!playerOf || !IsForm(incoming.head)) return {};
    Request request = BareRequest(incoming);
    request.fields = ShortFields(incoming.body);
    return playerOf(request);
  };
  _connections = std::make_unique<Connections>(host, port, proxy, std::move(serve), std::move(limit),
                                               std::move(writing), std::move(player), listening);
}

// Defined here, where `Connections` is a complete type, which `unique_ptr` needs to delete it.
HttpListener::~HttpListener() = default;

int HttpListener::Port() const { return _connections->Port(); }

}  // namespace localserver
