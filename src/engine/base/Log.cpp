/*
 * Sends each message to stderr, if its level allows, and then to the registered listeners. The
 * shared list holds callbacks weakly while each `LogListener` owns its own, so destroying the
 * listener is enough to end its registration.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

// Indexed by `LogLevel`, so the order must match the enum.
constexpr const char* kLevelNames[] = {"debug", "info", "warning", "error"};

/// The log belongs to the process, not to a run: worker threads write to it.
struct Listeners {
  std::mutex mutex;
  std::vector<std::weak_ptr<LogListener::Callback>> callbacks;
};

Listeners& TheListeners() {
  static Listeners listeners;
  return listeners;
}

std::atomic<LogLevel> consoleLevel = LogLevel::Info;

}  // namespace

void Log(LogLevel level, const std::string& message) {
  if (level >= consoleLevel) std::fprintf(stderr, "[%s] %s\n", kLevelNames[static_cast<int>(level)], message.c_str());

  std::unique_lock lock(TheListeners().mutex);
  // Copied so that callbacks run without the lock; one that logs or adds a listener would
  // otherwise deadlock.
  const auto callbacks = TheListeners().callbacks;
  lock.unlock();
  for (const auto& weak : callbacks) {
    // The locked pointer keeps the callback alive through the call, even if its listener is
    // destroyed meanwhile.
    if (const auto callback = weak.lock()) (*callback)(level, message);
  }
}

void SetConsoleLevel(LogLevel level) { consoleLevel = level; }

LogListener::LogListener(Callback callback) : _callback(std::make_shared<Callback>(std::move(callback))) {
  const std::lock_guard lock(TheListeners().mutex);
  std::erase_if(TheListeners().callbacks, [](const auto& weak) { return weak.expired(); });
  TheListeners().callbacks.push_back(_callback);
}

std::string MessageOf(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
    return "no error";
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace engine
