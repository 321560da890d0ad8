#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace localserver {

class ReplyFiles;
class ReplyTurn;
struct Later;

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
  /// Lets the request wait for what others hold without its thread; unset, it waits on its thread.
  std::function<std::function<void()>(Later later)> later;
};

class HostedFile;

/// The room that the files of long replies hold while they go out, which a reader far slower than any phone gives up
/// to replies that wait for it.
class ReplyRoom {
 public:
  /// What the replies that wait for room need of it beyond what is free, in bytes: 0 when none waits for want of room
  /// that readers could give up.
  virtual std::size_t Wanted() const = 0;
  /// Notes that a reader of the address was let go to make room.
  virtual void LetGo(const std::string& address) = 0;

 protected:
  ~ReplyRoom() = default;
};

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
  /// Likewise, when the text was too long to keep in memory: the whole text, in a file of its own, which holds room
  /// in `room` until it has gone.
  std::shared_ptr<const HostedFile> longText;
  ReplyRoom* room = nullptr;
};

/// How a request waits without a thread for what others hold. Given to `Request::later`, which gives the call that
/// lets it go on, it takes the place of the request's serve, which returns without a reply.
struct Later {
  /// Makes the request's reply once it may go on, on a thread of the pool, and may wait again with `later`; giving none
  /// drops the connection.
  std::function<std::optional<Reply>()> go;
  /// Called in its place, on the watcher's thread, once the request is given up: at `until`, when it is answered as
  /// busy, or when its client has hung up or shut its sending side.
  std::function<void()> giveUp;
  std::chrono::steady_clock::time_point until;
  /// Called on the watcher's thread now and then while it waits: what it waits for may come without anything that
  /// would tell it.
  std::function<void()> lookAgain;
};

}  // namespace localserver
