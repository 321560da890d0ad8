#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "game/core/IGameLogger.h"

namespace game {

/// One log line on its way to the log service.
struct QueuedLog {
  std::string Level;  ///< "info", "warn", "error" or "debug".
  std::string Message;
  LogFields Extra;
  std::chrono::system_clock::time_point TimestampUtc;
  std::string ClassName = "unknown";
  std::string MethodName = "unknown";
  int LineNumber = 0;

  /// Takes class, method and line from where the logger was called.
  void SetCallSite(const IGameLogger::CallSite& site);
};

/// What every line says of the running game.
struct LogOrigin {
  std::string app;
  std::string environment;
  std::string platform;
  std::string version;
  std::string instance;
  int playerId = 0;
};

/// The body of a push in the Loki format that carries this one line.
std::string LokiPushBody(const QueuedLog& log, const LogOrigin& origin);

/// Names the game server behind a base address: "local", its instance folder or its host.
std::string InstanceName(std::string_view baseUrl);

}  // namespace game
