#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "localserver/Request.h"

namespace localserver {

/// Speaks HTTP on one port for as long as it lives, one request to a connection.
class HttpListener {
 public:
  struct Exchange {
    bool isPost = false;
    Request request;
    /// Waits a moment; true when the client has hung up or the listener is closing.
    std::function<bool()> isAbandoned;
  };
  /// Called on several threads at once. Giving no reply drops the connection.
  using Handler = std::function<std::optional<Reply>(const Exchange&)>;

  /// Port 0 takes a free one. Throws when the port cannot be had.
  HttpListener(const std::string& host, int port, Handler handler);
  ~HttpListener();

  int Port() const { return _port; }

 private:
  class Http;

  std::unique_ptr<Http> _http;
  int _port = 0;
  std::thread _thread;
};

}  // namespace localserver
