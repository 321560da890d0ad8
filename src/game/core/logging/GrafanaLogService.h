#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "engine/base/Log.h"
#include "engine/di/Container.h"
#include "game/core/logging/DefaultLogger.h"
#include "game/core/logging/GrafanaLogSettings.h"
#include "game/core/logging/LokiPush.h"

namespace game {

class IApiClient;
struct Settings;

/// Writes to the console and also ships lines to a log service: its own, and those that other code
/// writes straight to the console. Any thread may log; lines leave on the main thread, one to a
/// request, and one whose request fails is lost.
class GrafanaLogService : public DefaultLogger,
                          public engine::IStartable,
                          public engine::ITickable,
                          public engine::IDisposable {
 public:
  explicit GrafanaLogService(GrafanaLogSettings settings);

  void Initialize() override;
  void Tick() override;
  void Dispose() override;

 protected:
  void Write(Level level, std::string_view message, LogFields extra, CallSite site) override;

 private:
  bool IsConfigured() const;
  void OnEngineLogReceivedThreaded(engine::LogLevel level, const std::string& message);
  void Enqueue(QueuedLog log);
  std::optional<QueuedLog> Dequeue();
  bool HasRequestsLeft();
  void SendToLoki(const QueuedLog& log) const;

  const GrafanaLogSettings _settings;
  engine::Inject<Settings> _game;
  engine::Inject<IApiClient> _apiClient;

  std::mutex _queueLock;
  std::deque<QueuedLog> _queue;

  double _windowStart = 0;  ///< In real seconds since the start.
  int _sentInWindow = 0;

  std::optional<engine::LogListener> _consoleHook;
};

}  // namespace game
