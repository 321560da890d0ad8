#include "localserver/HttpListener.h"

#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>
#include <utf8cpp/utf8.h>

#include <iostream>

namespace localserver {
namespace {

/// Room for the migration of a long old save.
constexpr std::size_t kMaxBodyBytes = 32 << 20;
constexpr int kThreads = 16;
constexpr int kHangUpPollMs = 2;
constexpr int kPayloadTooLarge = 413;

/// The connection that this thread is serving; the library does not pass it to handlers.
thread_local socket_t tConnection = INVALID_SOCKET;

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

std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& reader) {
  if (request.is_multipart_form_data())
    throw ScriptError(ErrorCode::kInvalidParameters, "the form must be URL-encoded");
  // Without either header the library would wait for a body until the client hangs up.
  if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) return "";

  std::string body;
  const bool complete = reader([&](const char* data, std::size_t size) {
    body.append(data, size);
    return body.size() <= kMaxBodyBytes;
  });
  if (!complete) throw ScriptError(ErrorCode::kInvalidParameters, "the body is too large or incomplete");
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
  explicit Http(HttpListener::Handler handler) : _handler(std::move(handler)) {
    new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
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
      Answer({false, ToRequest(request, "")}, response);
    });
    Post(".*",
         [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader) {
           Answer({true, ToRequest(request, ReadBody(request, reader))}, response);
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
    const bool served = httplib::detail::process_client_socket(socket, read_timeout_sec_, 0, write_timeout_sec_, 0,
                                                               [this](httplib::Stream& stream) {
                                                                 bool closed = false;
                                                                 return process_request(stream, true, closed, nullptr);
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
};

HttpListener::HttpListener(const std::string& host, int port, Handler handler)
    : _http(std::make_unique<Http>(std::move(handler))), _port(_http->Bind(host, port)) {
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
