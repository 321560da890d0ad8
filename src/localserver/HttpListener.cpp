#include "localserver/HttpListener.h"

#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <iostream>
#include <mutex>

namespace localserver {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// The largest body of any script: the migration of a long old save.
constexpr std::size_t kMaxBodyBytes = 32 << 20;
/// What the bodies being received may take together; past it a request is turned away until others are done.
constexpr std::size_t kBodiesInMemory = 96 << 20;
/// A client sends its request line and headers at once, so they must come quickly and be short.
constexpr auto kHeadTime = 2s;
constexpr std::size_t kMaxHeadBytes = 16 << 10;
constexpr std::size_t kMaxHeaders = 64;
/// A body may take this long, and a second more for each quarter of a MiB.
constexpr auto kBodyTime = 5s;
constexpr std::size_t kBodyBytesPerSecond = 256 << 10;
/// Threads are made when all are busy, so that slow senders hold up only themselves; this many at the most.
constexpr std::size_t kMostThreads = 128;
constexpr int kHangUpPollMs = 2;
constexpr int kPayloadTooLarge = 413;
constexpr int kHeadersTooLarge = 431;
constexpr int kBusy = 503;

/// The connection that this thread is serving; the library does not pass it to handlers.
thread_local socket_t tConnection = INVALID_SOCKET;

/// Reads straight from the socket, within a deadline and a budget of bytes for the head and then for the body.
class BoundedStream : public httplib::Stream {
 public:
  explicit BoundedStream(httplib::Stream& socket)
      : _socket(socket), _deadline(Clock::now() + kHeadTime), _budget(kMaxHeadBytes) {}

  /// The head has been read; what follows may be as long as `bytes`.
  void BeginBody(std::size_t bytes) {
    _deadline = Clock::now() + kBodyTime + std::chrono::seconds(bytes / kBodyBytesPerSecond);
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
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* from, std::size_t size) override { return _socket.write(from, size); }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { _socket.get_remote_ip_and_port(ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { _socket.get_local_ip_and_port(ip, port); }
  socket_t socket() const override { return _socket.socket(); }

 private:
  static constexpr std::size_t kBufferSize = 16 << 10;

  bool WaitForBytes() const {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(_deadline - Clock::now()).count();
    if (left <= 0 || _budget == 0) return false;
    pollfd connection{.fd = socket(), .events = POLLIN};
    return poll(&connection, 1, static_cast<int>(left)) > 0;
  }

  httplib::Stream& _socket;
  Clock::time_point _deadline;
  std::size_t _budget;
  std::string _buffer;
  std::size_t _next = 0;
};

thread_local BoundedStream* tStream = nullptr;

/// Keeps the bodies in memory within `kBodiesInMemory`.
class BodyAllowance {
 public:
  explicit BodyAllowance(std::size_t bytes) : _bytes(bytes) {
    if (sInUse.fetch_add(bytes) + bytes > kBodiesInMemory) {
      sInUse -= bytes;
      throw ScriptError(ErrorCode::kInternal, "the server is busy", kBusy);
    }
  }
  ~BodyAllowance() { sInUse -= _bytes; }
  BodyAllowance(const BodyAllowance&) = delete;
  BodyAllowance& operator=(const BodyAllowance&) = delete;

 private:
  static inline std::atomic<std::size_t> sInUse = 0;
  std::size_t _bytes;
};

/// Starts a thread whenever a connection would otherwise wait for one.
class GrowingPool : public httplib::TaskQueue {
 public:
  ~GrowingPool() override { shutdown(); }

  void enqueue(std::function<void()> job) override {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    if (_jobs.size() > _idle && _threads.size() < kMostThreads) _threads.emplace_back([this] { Work(); });
    _wake.notify_one();
  }

  void shutdown() override {
    {
      const std::scoped_lock lock(_mutex);
      _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) {
      if (thread.joinable()) thread.join();
    }
  }

 private:
  void Work() {
    std::unique_lock lock(_mutex);
    while (true) {
      ++_idle;
      _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
      --_idle;
      if (_jobs.empty()) return;
      std::function<void()> job = std::move(_jobs.front());
      _jobs.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::function<void()>> _jobs;
  std::vector<std::thread> _threads;
  std::size_t _idle = 0;
  bool _stopping = false;
};

std::string Decode(const std::string& encoded) {
  std::string text = httplib::detail::decode_url(encoded, true);
  if (!utf8::is_valid(text.begin(), text.end()))
    throw ScriptError(ErrorCode::kInvalidParameters, "the form is not UTF-8");
  return text;
}

std::map<std::string, std::string> ParseForm(const std::string& body) {
  std::map<std::string, std::string> fields;
  std::istringstream stream(body);
  for (std::string pair; std::getline(stream, pair, '&');) {
    const std::size_t equals = pair.find('=');
    fields[Decode(pair.substr(0, equals))] = equals == std::string::npos ? "" : Decode(pair.substr(equals + 1));
  }
  return fields;
}

void RefuseTooLarge() {
  throw ScriptError(ErrorCode::kInvalidParameters, "the body is too large for this script", kPayloadTooLarge);
}

/// At most `limit` bytes, which are counted against the allowance before they arrive.
std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& reader, std::size_t limit,
                     std::optional<BodyAllowance>& allowance) {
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
  allowance.emplace(declared.value_or(limit));
  // The chunks of a chunked body come with a few bytes of framing each.
  tStream->BeginBody(declared ? *declared : 2 * limit);

  std::string body;
  const bool complete = reader([&](const char* data, std::size_t size) {
    body.append(data, size);
    return body.size() <= limit;
  });
  if (body.size() > limit) RefuseTooLarge();
  if (!complete) throw ScriptError(ErrorCode::kInvalidParameters, "the body is incomplete or came too slowly");
  return body;
}

Request ToRequest(const httplib::Request& http, std::string body) {
  Request request{.path = http.path.starts_with('/') ? http.path.substr(1) : http.path,
                  .body = std::move(body),
                  .authorization = http.get_header_value("Authorization"),
                  .isFromThisMachine = http.remote_addr.starts_with("127.") || http.remote_addr == "::1"};
  if (http.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
    request.fields = ParseForm(request.body);
  }
  return request;
}

void RequireShortHead(const httplib::Request& request) {
  if (request.headers.size() > kMaxHeaders) {
    throw ScriptError(ErrorCode::kInvalidParameters, "too many headers", kHeadersTooLarge);
  }
}

void Send(Reply reply, httplib::Response& response) {
  if (response.status != kPayloadTooLarge) response.status = reply.status;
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
    new_task_queue = [] { return new GrowingPool(); };
    set_payload_max_length(kMaxBodyBytes);
    set_tcp_nodelay(true);
    // The library's default would let a second server share the port unnoticed.
    set_socket_options([](socket_t socket) {
      const int yes = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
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
           std::optional<BodyAllowance> allowance;
           const std::string_view path = std::string_view(request.path).substr(request.path.starts_with('/') ? 1 : 0);
           std::string body = ReadBody(request, reader, std::min(_bodyLimit(path), kMaxBodyBytes), allowance);
           Answer({true, ToRequest(request, std::move(body))}, response);
         });
  }

  /// Gives the port, or -1.
  int Bind(const std::string& host, int port) {
    const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
    // The library's backlog of five would stall a client that downloads many bundles at once.
    if (bound > 0) ::listen(svr_sock_, SOMAXCONN);
    return bound;
  }

 private:
  /// Keeps no connection alive, so that stopping never waits for an idle client.
  bool process_and_close_socket(socket_t socket) override {
    tConnection = socket;
    const bool served = httplib::detail::process_client_socket(
        socket, read_timeout_sec_, 0, write_timeout_sec_, 0, [this](httplib::Stream& stream) {
          BoundedStream bounded(stream);
          tStream = &bounded;
          bool closed = false;
          const bool done = process_request(bounded, true, closed, nullptr);
          tStream = nullptr;
          return done;
        });
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
  }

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
};

HttpListener::HttpListener(const std::string& host, int port, Handler handler, BodyLimit bodyLimit)
    : _http(std::make_unique<Http>(std::move(handler), std::move(bodyLimit))), _port(_http->Bind(host, port)) {
  if (_port < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
  _thread = std::thread([this] { _http->listen_after_bind(); });
  // A stop that came before this would be ignored.
  while (!_http->is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
  _http->stop();
  _thread.join();
}

}  // namespace localserver
