#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/JsonUtils.h"

namespace game {

/// A named value that travels with a log line to the log service: `{"storyId", 24}`.
struct LogField {
  template <class T>
  LogField(std::string name, const T& value) : name(std::move(name)), json(JsonUtils::ToJson(value)) {}

  std::string name;
  std::string json;
};

using LogFields = std::vector<LogField>;

/// Diagnostics that go to the console and, where a log service is set up, to that as well.
/// Never pass a password, a token or the device id.
class IGameLogger {
 public:
  using CallSite = std::source_location;

  virtual ~IGameLogger() = default;

  void Info(std::string_view message, LogFields extra = {}, CallSite site = CallSite::current()) {
    Write(Level::Info, message, std::move(extra), site);
  }
  void Warning(std::string_view message, LogFields extra = {}, CallSite site = CallSite::current()) {
    Write(Level::Warning, message, std::move(extra), site);
  }
  void Error(std::string_view message, LogFields extra = {}, CallSite site = CallSite::current()) {
    Write(Level::Error, message, std::move(extra), site);
  }
  void Debug(std::string_view message, LogFields extra = {}, CallSite site = CallSite::current()) {
    Write(Level::Debug, message, std::move(extra), site);
  }

  virtual void MarkSessionStart() {}
  virtual void MarkSessionEnd() {}

 protected:
  enum class Level { Info, Warning, Error, Debug };

  virtual void Write(Level level, std::string_view message, LogFields extra, CallSite site) = 0;
};

}  // namespace game
