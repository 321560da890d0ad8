#include "localserver/HttpListener.h"

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <iostream>

#include "localserver/Connections.h"
#include "localserver/HttpParsing.h"

namespace localserver {
namespace {

/// The largest body of any script: the migration of a long old save.
constexpr std::size_t kMaxBodyBytes = 32 << 20;
constexpr int kMethodNotAllowed = 405;
constexpr int kBusy = 503;

/// Decodes in place, since a decoded text is never longer than its encoding.
void DecodeInPlace(std::string& text) {
  std::size_t to = 0;
  for (std::size_t at = 0; at < text.size(); ++at, ++to) {
    const char next = text[at];
    if (next == '+') {
      text[to] = ' ';
    } else if (next == '%' && at + 2 < text.size() && HexDigit(text[at + 1]) >= 0 && HexDigit(text[at + 2]) >= 0) {
      text[to] = static_cast<char>(HexDigit(text[at + 1]) * 16 + HexDigit(text[at + 2]));
      at += 2;
    } else {
      text[to] = next;
    }
  }
  text.resize(to);
  if (!utf8::is_valid(text.begin(), text.end()))
    throw ScriptError(ErrorCode::kInvalidParameters, "the form is not UTF-8");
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
    body.remove_prefix(std::min(body.size(), pair.size() + 1));
    if (!pair.empty()) pairs.push_back(pair);
  }
  return pairs;
}

/// The form's fields. The longest value is decoded in the body's own memory, so that a large form is not held
/// twice; `holdMore` is asked for the copies of the others.
std::map<std::string, std::string> ParseForm(std::string body, const std::function<bool(std::size_t)>& holdMore) {
  const std::vector<std::string_view> pairs = PairsOf(body);
  const auto longest = std::ranges::max_element(pairs, {}, &std::string_view::size);
  if (longest == pairs.end()) return {};
  if (holdMore && !holdMore(body.size() - longest->size())) {
    throw ScriptError(ErrorCode::kInternal, "the server is busy", kBusy);
  }
  std::map<std::string, std::string> fields;
  for (auto pair = pairs.begin(); pair != pairs.end(); ++pair) {
    if (pair == longest) continue;
    const std::size_t equals = pair->find('=');
    fields[Decode(pair->substr(0, equals))] = equals == std::string_view::npos ? "" : Decode(pair->substr(equals + 1));
  }
  const std::size_t equals = longest->find('=');
  std::string name = Decode(longest->substr(0, equals));
  const auto pairStart = static_cast<std::size_t>(longest->data() - body.data());
  const std::size_t valueEnd = pairStart + longest->size();
  const std::size_t valueStart = equals == std::string_view::npos ? valueEnd : pairStart + equals + 1;
  std::string value = std::move(body);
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
    if (pair.size() > kLongestShort) return;
    const std::size_t equals = pair.find('=');
    fields[Decode(pair.substr(0, equals))] = equals == std::string_view::npos ? "" : Decode(pair.substr(equals + 1));
  };
  for (auto pair = pairs.begin(); pair != pairs.end(); ++pair) {
    if (pair != longest) take(*pair);
  }
  if (longest != pairs.end()) take(*longest);
  return fields;
}

/// The request without its form's fields.
Request BareRequest(const Incoming& incoming) {
  const RequestHead& head = incoming.head;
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
    std::cerr << fmt::format("server: {}\n", error.what());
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
      Exchange exchange{
          .isPost = method == "POST", .request = ToRequest(incoming), .isAbandoned = incoming.isAbandoned};
      return handler(exchange);
    } catch (...) {
      return ErrorReply(std::current_exception());
    }
  };
  auto limit = [bodyLimit = std::move(bodyLimit)](const RequestHead& head) -> std::size_t {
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

HttpListener::~HttpListener() = default;

int HttpListener::Port() const { return _connections->Port(); }

}  // namespace localserver
