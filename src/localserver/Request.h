#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace localserver {

class ReplyFiles;
class ReplyTurn;

/// The codes of error replies, as the client knows them.
enum class ErrorCode {
  kInvalidAccessToken = 101,
  kInvalidRefreshToken = 102,
  kAccessTokenExpired = 103,
  kRefreshTokenExpired = 104,
  kInvalidLogin = 105,
  kAccessDenied = 106,
  kInvalidParameters = 201,
  kNotFound = 401,
  kInternal = 501,
};

/// Ends a request with an error reply and undoes all that it wrote. The message must hold no field's value.
struct ScriptError : std::runtime_error {
  ScriptError(ErrorCode code, const std::string& message, int status = 0)
      : std::runtime_error(message), code(code), status(status) {}

  ErrorCode code;
  /// The HTTP status, when the code's usual one would not say enough.
  int status;
};

struct Request {
  /// Without the leading slash.
  std::string path;
  std::string body;
  /// The body's fields, when it is a form.
  std::map<std::string, std::string> fields;
  std::string authorization;
  /// The client's IP address.
  std::string address;
  bool isFromThisMachine = false;
  /// Takes more of the server's memory for this request, beside its body, until the request is answered: the working
  /// memory of a costly parse. False when there is no room, and the request is then refused as busy. Unset, there is
  /// always room.
  std::function<bool(std::size_t bytes)> holdMore;
  /// Where a reply too long to keep in memory is written while it goes out; unset, every reply is kept in memory.
  ReplyFiles* replyFiles = nullptr;
  /// A turn at making a long reply that the request was given while it waited for one.
  ReplyTurn* replyTurn = nullptr;
  /// Waits a moment; true when the client has hung up. Unset, it never has.
  std::function<bool()> isAbandoned;
  /// When the last byte of the request reached this machine; unset, it counts as arriving when it is answered.
  std::chrono::steady_clock::time_point arrived;
  /// The player that a write has proven to come from, as it was found before it waited for a thread; empty for none.
  std::string player;
  /// Says that the write has taken its place in the writers' line, so that the player's next write may go on. Unset
  /// where none waits.
  std::function<void()> placed;
};

class HostedFile;

struct Reply {
  Reply(std::string text) : body(std::move(text)) {}
  Reply(const char* text) : body(text) {}

  static Reply Json(std::string text);
  static Reply Error(const ScriptError& error);

  int status = 200;
  std::string contentType = "text/plain; charset=UTF-8";
  std::string body;
  /// Sent instead of `body`, a piece at a time as the client reads it.
  std::shared_ptr<const HostedFile> file;
  /// For tests: while this is true, no more than the first half of `file` goes out. Asked on one thread at a time.
  std::function<bool()> holdsBack;
  /// Likewise, when the text was too long to keep in memory: the whole text, in a file of its own.
  std::shared_ptr<const HostedFile> longText;
};

}  // namespace localserver
