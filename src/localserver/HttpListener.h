#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "localserver/Request.h"

namespace localserver {

class Connections;

/// Speaks HTTP on one port for as long as it lives, one request to a connection. Each request must arrive within a
/// deadline and a size, and a body at a steady rate, so that a slow or large sender holds up only itself.
class HttpListener {
 public:
  struct Exchange {
    bool isPost = false;
    Request request;
    /// Waits a moment; true when the client has hung up or the listener is closing.
    std::function<bool()> isAbandoned;
  };
  /// Called on several threads at once, with the whole request. Giving no reply drops the connection.
  using Handler = std::function<std::optional<Reply>(const Exchange&)>;
  /// The largest body that a POST to the path may have, without the leading slash.
  using BodyLimit = std::function<std::size_t(std::string_view path)>;
  /// Whether a POST to the path may write.
  using Writes = std::function<bool(std::string_view path)>;
  /// The player that a write proves to come from, or nothing, given the request with its short fields only: asked as
  /// the write arrives, in the order of arrival, so that the player's writes are taken in that order.
  using PlayerOf = std::function<std::string(const Request& request)>;

  /// Port 0 takes a free one. Requests that come through `proxy` are taken to come from the client that it names.
  /// Throws when the port cannot be had. A socket that already listens serves in place of the port, as in
  /// `Connections`.
  HttpListener(const std::string& host, int port, const std::string& proxy, Handler handler, BodyLimit bodyLimit,
               Writes writes, PlayerOf playerOf, int listening = -1);
  ~HttpListener();

  int Port() const;

 private:
  /// Last, so that its threads end before the handler that they call.
  std::unique_ptr<Connections> _connections;
};

}  // namespace localserver
