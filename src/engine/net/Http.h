#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {

/// Names and values, in the order they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  static HttpRequest Get(std::string url);
  static HttpRequest Post(std::string url, std::string contentType, std::string body);
  static HttpRequest PostForm(std::string url, const HttpFields& fields);

  /// "http:" or "https:"; one that begins with "//" goes over HTTPS.
  std::string url;
  bool isPost = false;
  HttpFields headers;
  std::string body;
  /// When set, the body of a successful reply goes into this file and not into memory: for large downloads. The file
  /// is replaced only once the whole body has arrived; a failed request leaves it as it was.
  std::filesystem::path saveTo;
};

enum class TransferOutcome {
  Success,              ///< A reply with a status below 400.
  ConnectionError,      ///< No reply: the connection failed or broke, or the transfer was aborted.
  ProtocolError,        ///< A reply with a status of 400 or more.
  DataProcessingError,  ///< A reply whose body could not be received.
};

/// "Success", "ConnectionError", "ProtocolError" or "DataProcessingError".
std::string_view NameOf(TransferOutcome outcome);

struct HttpResponse {
  bool Succeeded() const { return outcome == TransferOutcome::Success; }

  TransferOutcome outcome = TransferOutcome::ConnectionError;
  /// 0 without a reply.
  int status = 0;
  std::string contentType;
  std::string body;
  /// What went wrong, for the log.
  std::string error;
  /// The reply came, but its body could not be written to `saveTo`, for the reason in `whyUnsaved`.
  bool isUnsaved = false;
  std::error_code whyUnsaved;
};

/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeForUrl(std::string_view text);

/// Whether the address is plain HTTP to this machine, as the local server's is.
bool IsPlainLoopback(std::string_view address);

/// The value of an "Authorization" header.
std::string BasicAuthorization(std::string_view user, std::string_view password);

}  // namespace engine
