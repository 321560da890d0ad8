#pragma once

#include <string>

#include "localserver/Options.h"

namespace localserver {

/// What the game asks of the server that runs inside it. The game loads the server as a library of its own, through
/// `kStartFunction`, so that the HTTP, TLS and database libraries that the server links wait for the thread that
/// starts it rather than load with every start of the game.
class GameServer {
 public:
  virtual ~GameServer() = default;

  /// "http://127.0.0.1:PORT/": the base of both scripts and content.
  virtual std::string BaseUrl() const = 0;
  /// What the platform's sign-in would prove: that this device has signed in with this address. The account scripts
  /// take it in the field "idToken" and believe a sign-in only with it. It holds for five minutes.
  virtual std::string VouchForSignIn(const std::string& email, const std::string& deviceId) const = 0;
};

/// The library's one entry: opens the database and starts listening, and throws when either fails. The caller owns
/// the server it gives.
using StartFunction = GameServer*(const Options& options);
inline constexpr const char* kStartFunction = "fablewick_start_local_server";
/// Its file, in the folder "lib" beside the programs' folder.
inline constexpr const char* kLibraryFile = "libfablewick-localserver.so";

}  // namespace localserver
