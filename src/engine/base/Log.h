#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// Writes to the console and tells the listeners. Any thread may call it. A playtest fails on an error.
void Log(LogLevel level, const std::string& message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, const Args&... args) {
  Log(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, const Args&... args) {
  Log(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, const Args&... args) {
  Log(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Messages below this level reach the listeners but not the console.
void SetConsoleLevel(LogLevel level);

/// Hears every message, on the thread that logged it, for as long as it lives.
class LogListener {
 public:
  using Callback = std::function<void(LogLevel, const std::string&)>;
  explicit LogListener(Callback callback);

 private:
  std::shared_ptr<Callback> _callback;
};

/// The message of an exception of any type.
std::string MessageOf(const std::exception_ptr& error);

}  // namespace engine
