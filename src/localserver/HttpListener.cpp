#include "localserver/HttpListener.h"

#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <iostream>
#include <mutex>
#include <unordered_map>

#include "localserver/Connections.h"
#include "localserver/ContentFiles.h"

namespace localserver {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// The largest body of any script: the migration of a long old save.
constexpr std::size_t kMaxBodyBytes = 32 << 20;
/// Bodies of scripts that take more than this are counted against a pool as they arrive; past it a request is
/// turned away until others are done. Smaller ones are few enough together: one to a thread.
constexpr std::size_t kPooledAbove = 64 << 10;
constexpr std::size_t kPooledBodies = 96 << 20;
/// What the pooled bodies of one address may take together, so that one client cannot take the whole pool.
constexpr std::size_t kBodiesPerAddress = 40 << 20;
/// The head has arrived before a thread takes the request; this only bounds a head that lied about its end.
constexpr auto kHeadTime = 2s;
constexpr std::size_t kMaxHeaders = 64;
/// A body may take this long, and a second more for each quarter of a MiB that has arrived: one that falls behind
/// that rate is dropped.
constexpr auto kBodyGrace = 5s;
constexpr std::size_t kBodyBytesPerSecond = 256 << 10;
/// A file goes out in pieces of this size, so that a slow reader holds no more than this.
constexpr std::size_t kFilePiece = 64 << 10;
constexpr int kHangUpPollMs = 2;
constexpr int kPartialContent = 206;
constexpr int kPayloadTooLarge = 413;
constexpr int kRangeNotSatisfiable = 416;
constexpr int kHeadersTooLarge = 431;
constexpr int kBusy = 503;

/// The connection that this thread is serving, and the address of its client; the library does not pass them to
/// handlers.
thread_local int tConnection = -1;
thread_local std::string tClient;

/// Reads straight from the socket, within a deadline and a budget of bytes for the head and then for the body.
class BoundedStream : public httplib::Stream {
 public:
  explicit BoundedStream(httplib::Stream& socket) : _socket(socket), _headDeadline(Clock::now() + kHeadTime) {}

  /// The head has been read; what follows may be as long as `bytes`.
  void BeginBody(std::size_t bytes) {
    _bodyStart = Clock::now();
    _budget = bytes;
  }

  bool is_readable() const override { return _next < _buffer.size() || WaitForBytes(); }
  bool is_writable() const override { return _socket.is_writable(); }

  ssize_t read(char* into, std::size_t size) override {
    if (_next == _buffer.size()) {
      if (!WaitForBytes()) return -1;
      _buffer.resize(kBufferSize);
      const ssize_t received = recv(socket(), _buffer.data(), _buffer.size(), 0);
      if (received <= 0) return -1;
      _buffer.resize(static_cast<std::size_t>(received));
      _next = 0;
    }
    const std::size_t count = std::min({size, _buffer.size() - _next, _budget});
    if (count == 0) return -1;
    std::copy_n(_buffer.data() + _next, count, into);
    _next += count;
    _budget -= count;
    if (_bodyStart) _bodyReceived += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* from, std::size_t size) override { return _socket.write(from, size); }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { _socket.get_remote_ip_and_port(ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { _socket.get_local_ip_and_port(ip, port); }
  socket_t socket() const override { return _socket.socket(); }

 private:
  static constexpr std::size_t kBufferSize = 16 << 10;
  static constexpr std::size_t kMaxHeadBytes = 16 << 10;

  Clock::time_point Deadline() const {
    if (!_bodyStart) return _headDeadline;
    return *_bodyStart + kBodyGrace +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
               static_cast<double>(_bodyReceived) / static_cast<double>(kBodyBytesPerSecond)));
  }

  bool WaitForBytes() const {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(Deadline() - Clock::now()).count();
    if (left <= 0 || _budget == 0) return false;
    pollfd connection{.fd = socket(), .events = POLLIN};
    return poll(&connection, 1, static_cast<int>(left)) > 0;
  }

  httplib::Stream& _socket;
  Clock::time_point _headDeadline;
  std::optional<Clock::time_point> _bodyStart;
  std::size_t _bodyReceived = 0;
  std::size_t _budget = kMaxHeadBytes;
  std::string _buffer;
  std::size_t _next = 0;
};

thread_local BoundedStream* tStream = nullptr;
/// The ranges that the request asked for, which the file reply deals with instead of the library.
thread_local httplib::Ranges tRanges;

/// The bytes of the pooled bodies being held, counted as they arrive: those of each address, and all together.
class BodyBytes {
 public:
  /// False, and nothing counted, when the bytes would pass a limit.
  bool Take(const std::string& address, std::size_t bytes) {
    const std::scoped_lock lock(_mutex);
    std::size_t& ofAddress = _byAddress[address];
    if (ofAddress + bytes > kBodiesPerAddress || _pooled + bytes > kPooledBodies) {
      if (ofAddress == 0) _byAddress.erase(address);
      return false;
    }
    ofAddress += bytes;
    _pooled += bytes;
    return true;
  }

  void Give(const std::string& address, std::size_t bytes) {
    const std::scoped_lock lock(_mutex);
    _pooled -= bytes;
    if ((_byAddress[address] -= bytes) == 0) _byAddress.erase(address);
  }

 private:
  std::mutex _mutex;
  std::unordered_map<std::string, std::size_t> _byAddress;
  std::size_t _pooled = 0;
};

/// What one request's body has taken of `BodyBytes`, until the request has been answered.
class BodyAllowance {
 public:
  BodyAllowance(BodyBytes& bytes, std::string address, bool isPooled)
      : _bytes(bytes), _address(std::move(address)), _isPooled(isPooled) {}
  ~BodyAllowance() {
    if (_taken > 0) _bytes.Give(_address, _taken);
  }
  BodyAllowance(const BodyAllowance&) = delete;
  BodyAllowance& operator=(const BodyAllowance&) = delete;

  bool Take(std::size_t bytes) {
    if (!_isPooled) return true;
    if (!_bytes.Take(_address, bytes)) return false;
    _taken += bytes;
    return true;
  }

 private:
  BodyBytes& _bytes;
  std::string _address;
  bool _isPooled;
  std::size_t _taken = 0;
};

int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

std::string Decode(std::string_view encoded) {
  std::string text;
  text.reserve(encoded.size());
  for (std::size_t at = 0; at < encoded.size(); ++at) {
    const char next = encoded[at];
    if (next == '+') {
      text += ' ';
    } else if (next == '%' && at + 2 < encoded.size() && HexDigit(encoded[at + 1]) >= 0 &&
               HexDigit(encoded[at + 2]) >= 0) {
      text += static_cast<char>(HexDigit(encoded[at + 1]) * 16 + HexDigit(encoded[at + 2]));
      at += 2;
    } else {
      text += next;
    }
  }
  if (!utf8::is_valid(text.begin(), text.end()))
    throw ScriptError(ErrorCode::kInvalidParameters, "the form is not UTF-8");
  return text;
}

/// Decodes each field straight from the body, so that a large form is copied once.
std::map<std::string, std::string> ParseForm(std::string_view body) {
  std::map<std::string, std::string> fields;
  while (!body.empty()) {
    const std::string_view pair = body.substr(0, body.find('&'));
    body.remove_prefix(std::min(body.size(), pair.size() + 1));
    if (pair.empty()) continue;
    const std::size_t equals = pair.find('=');
    fields[Decode(pair.substr(0, equals))] = equals == std::string_view::npos ? "" : Decode(pair.substr(equals + 1));
  }
  return fields;
}

void RefuseTooLarge() {
  throw ScriptError(ErrorCode::kInvalidParameters, "the body is too large for this script", kPayloadTooLarge);
}

/// At most `limit` bytes, which are counted against the allowance as they arrive.
std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& reader, std::size_t limit,
                     BodyAllowance& allowance) {
  if (request.is_multipart_form_data())
    throw ScriptError(ErrorCode::kInvalidParameters, "the form must be URL-encoded");
  // Without either header the library would wait for a body until the client hangs up.
  if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) return "";

  std::optional<std::size_t> declared;
  if (request.has_header("Content-Length")) {
    const std::string length = request.get_header_value("Content-Length");
    declared.emplace();
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), *declared);
    if (error != std::errc() || end != length.data() + length.size()) {
      throw ScriptError(ErrorCode::kInvalidParameters, "the field Content-Length is malformed");
    }
  }
  if (declared > limit) RefuseTooLarge();
  // The chunks of a chunked body come with a few bytes of framing each.
  tStream->BeginBody(declared ? *declared : 2 * limit);

  std::string body;
  // Only address space until the bytes arrive.
  if (declared) body.reserve(*declared);
  bool isBusy = false;
  const bool complete = reader([&](const char* data, std::size_t size) {
    isBusy = !allowance.Take(size);
    if (isBusy) return false;
    body.append(data, size);
    return body.size() <= limit;
  });
  if (isBusy) throw ScriptError(ErrorCode::kInternal, "the server is busy", kBusy);
  if (body.size() > limit) RefuseTooLarge();
  if (!complete) throw ScriptError(ErrorCode::kInvalidParameters, "the body is incomplete or came too slowly");
  return body;
}

/// A form's body is dropped once its fields are read from it.
Request ToRequest(const httplib::Request& http, std::string body) {
  Request request{.path = http.path.starts_with('/') ? http.path.substr(1) : http.path,
                  .authorization = http.get_header_value("Authorization"),
                  .address = tClient,
                  .isFromThisMachine = tClient.starts_with("127.") || tClient == "::1"};
  if (http.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
    request.fields = ParseForm(body);
  } else {
    request.body = std::move(body);
  }
  return request;
}

void RequireShortHead(const httplib::Request& request) {
  if (request.headers.size() > kMaxHeaders) {
    throw ScriptError(ErrorCode::kInvalidParameters, "too many headers", kHeadersTooLarge);
  }
}

/// The one range asked for, as an offset and a length; none when it lies beyond the file. Several ranges get the
/// whole file once: they would let a short request ask for the file many times over.
std::optional<std::pair<std::size_t, std::size_t>> RangeOf(const httplib::Ranges& ranges, std::size_t size) {
  if (ranges.size() != 1) return std::pair<std::size_t, std::size_t>{0, size};
  const auto [first, last] = ranges.front();
  std::size_t start = 0;
  std::size_t end = size;
  if (first < 0) {
    if (last <= 0) return std::nullopt;
    start = size - std::min(size, static_cast<std::size_t>(last));
  } else {
    start = static_cast<std::size_t>(first);
    if (last >= 0) {
      if (last < first) return std::nullopt;
      end = std::min(size, static_cast<std::size_t>(last) + 1);
    }
  }
  if (start >= size) return std::nullopt;
  return std::pair{start, end - start};
}

void SendFile(const std::shared_ptr<const HostedFile>& file, httplib::Response& response) {
  const std::optional<std::pair<std::size_t, std::size_t>> range = RangeOf(tRanges, file->Size());
  if (!range) {
    response.status = kRangeNotSatisfiable;
    response.set_header("Content-Range", fmt::format("bytes */{}", file->Size()));
    return;
  }
  const auto [offset, length] = *range;
  if (tRanges.size() == 1) {
    response.status = kPartialContent;
    response.set_header("Content-Range", fmt::format("bytes {}-{}/{}", offset, offset + length - 1, file->Size()));
  }
  response.set_content_provider(
      length, "application/octet-stream", [file, offset](std::size_t at, std::size_t size, httplib::DataSink& sink) {
        std::array<char, kFilePiece> piece;
        const std::size_t read = file->Read(offset + at, std::span(piece).first(std::min(size, piece.size())));
        return read > 0 && sink.write(piece.data(), read);
      });
}

void Send(Reply reply, httplib::Response& response) {
  if (response.status != kPayloadTooLarge) response.status = reply.status;
  if (reply.file) return SendFile(reply.file, response);
  response.set_header("Content-Type", reply.contentType);
  response.body = std::move(reply.body);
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

class HttpListener::Http : public httplib::Server {
 public:
  Http(HttpListener::Handler handler, HttpListener::BodyLimit bodyLimit)
      : _handler(std::move(handler)), _bodyLimit(std::move(bodyLimit)) {
    // The library takes an invalid listening socket for a sign to stop, and would send no file. The connections
    // are accepted by `Connections`, so this only says that the listener is open.
    svr_sock_ = 0;
    set_payload_max_length(kMaxBodyBytes);
    set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr failure) {
      Send(ErrorReply(failure), response);
    });
    Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      RequireShortHead(request);
      Answer({false, ToRequest(request, "")}, response);
    });
    Post(".*",
         [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader) {
           RequireShortHead(request);
           const std::string_view path = std::string_view(request.path).substr(request.path.starts_with('/') ? 1 : 0);
           const std::size_t limit = std::min(_bodyLimit(path), kMaxBodyBytes);
           BodyAllowance allowance(_bodyBytes, tClient, limit > kPooledAbove);
           std::string body = ReadBody(request, reader, limit, allowance);
           Answer({true, ToRequest(request, std::move(body))}, response);
         });
  }

  /// Reads one request from the connection and answers it.
  void Serve(int socket, const std::string& client) {
    tConnection = socket;
    tClient = client;
    httplib::detail::process_client_socket(
        socket, read_timeout_sec_, 0, write_timeout_sec_, 0, [this](httplib::Stream& stream) {
          BoundedStream bounded(stream);
          tStream = &bounded;
          bool closed = false;
          const bool done = process_request(
              bounded, true, closed, [](httplib::Request& request) { tRanges = std::exchange(request.ranges, {}); });
          tStream = nullptr;
          tRanges.clear();
          return done;
        });
  }

  /// Ends the replies that are still being sent, and the requests that wait.
  void Close() { svr_sock_ = INVALID_SOCKET; }

 private:
  void Answer(Exchange exchange, httplib::Response& response) {
    exchange.isAbandoned = [this] {
      pollfd connection{.fd = tConnection, .events = POLLRDHUP};
      return poll(&connection, 1, kHangUpPollMs) != 0 || svr_sock_ == INVALID_SOCKET;
    };
    if (std::optional<Reply> reply = _handler(exchange)) {
      Send(std::move(*reply), response);
    } else {
      shutdown(tConnection, SHUT_RDWR);
    }
  }

  HttpListener::Handler _handler;
  HttpListener::BodyLimit _bodyLimit;
  BodyBytes _bodyBytes;
};

HttpListener::HttpListener(const std::string& host, int port, const std::string& proxy, Handler handler,
                           BodyLimit bodyLimit, int listening)
    : _http(std::make_unique<Http>(std::move(handler), std::move(bodyLimit))),
      _connections(std::make_unique<Connections>(
          host, port, proxy, [this](int socket, const std::string& client) { _http->Serve(socket, client); },
          listening)) {}

HttpListener::~HttpListener() {
  _http->Close();
  _connections.reset();
}

int HttpListener::Port() const { return _connections->Port(); }

}  // namespace localserver
