/*
 * Queues log lines from any thread and posts them to Loki at a limited rate. Lines arrive either
 * through `Write` or through the console hook that `Initialize` installs, and both paths meet in
 * `Enqueue`. `Tick` takes them out oldest first and sends each with `SendToLoki`. The lock guards
 * the queue alone; the rate window is touched just by `Initialize` and the `Tick` path.
 */
#include "game/core/logging/GrafanaLogService.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/net/HttpClient.h"
#include "game/core/Device.h"
#include "game/core/Settings.h"
#include "game/core/utils/AppUtils.h"
#include "game/server/api/IApiClient.h"

namespace game {

namespace {

constexpr double kWindowSeconds = 1;

// Set while this thread's own line is on its way through the console, so that it is shipped once.
thread_local bool suppressHook = false;

struct Shipping {
  const char* levelWord;
  bool isOn;
};

}  // namespace

GrafanaLogService::GrafanaLogService(GrafanaLogSettings settings) : _settings(std::move(settings)) {}

void GrafanaLogService::Initialize() {
  _windowStart = engine::RealTime();
  _consoleHook.emplace(
      [this](engine::LogLevel level, const std::string& message) { OnEngineLogReceivedThreaded(level, message); });
}

// Stops at an empty queue or a spent allowance, and the rest waits for a later tick. With a limit
// of 10, a burst of 25 lines takes three windows: 10, 10 and 5.
void GrafanaLogService::Tick() {
  while (HasRequestsLeft()) {
    const std::optional<QueuedLog> log = Dequeue();
    if (!log) return;
    ++_sentInWindow;
    SendToLoki(*log);
  }
}

void GrafanaLogService::Dispose() { _consoleHook.reset(); }

void GrafanaLogService::Write(Level level, std::string_view message, LogFields extra, CallSite site) {
  // Without the flag, an error would be queued twice when engine errors are forwarded: by the hook
  // and again below. It is per thread, so lines that other threads write meanwhile still reach the
  // hook.
  suppressHook = true;
  // The extra fields are left out of the console line and go just to the queued one.
  DefaultLogger::Write(level, message, {}, site);
  suppressHook = false;

  // Indexed by the numeric value of `Level`, so the rows must stay in the order of that enum.
  const Shipping byLevel[] = {{"info", _settings.SendInfo},
                              {"warn", _settings.SendWarning},
                              {"error", _settings.SendError},
                              {"debug", _settings.SendDebug}};
  const Shipping shipping = byLevel[static_cast<int>(level)];
  if (!shipping.isOn) return;
  QueuedLog log{.Level = shipping.levelWord, .Message = std::string(message), .Extra = std::move(extra)};
  log.SetCallSite(site);
  Enqueue(std::move(log));
}

// A value of nothing but spaces counts as not set.
bool GrafanaLogService::IsConfigured() const {
  const auto isSet = [](const std::string& value) { return !engine::Trim(value).empty(); };
  return _settings.Enabled && isSet(_settings.LokiPushUrl) && isSet(_settings.Username) && isSet(_settings.ApiToken);
}

void GrafanaLogService::OnEngineLogReceivedThreaded(engine::LogLevel level, const std::string& message) {
  if (suppressHook) return;
  // Info is the starting choice, so any level other than error and warning follows the debug
  // switch.
  Shipping shipping{"info", _settings.ForwardEngineDebugLogs};
  if (level == engine::LogLevel::Error) shipping = {"error", _settings.ForwardEngineErrors};
  if (level == engine::LogLevel::Warning) shipping = {"warn", _settings.ForwardEngineWarnings};
  if (shipping.isOn) Enqueue({.Level = shipping.levelWord, .Message = message});
}

// Lines are dropped here when shipping is not configured, so they do not pile up. The time is
// taken now because sending may happen much later.
void GrafanaLogService::Enqueue(QueuedLog log) {
  if (!IsConfigured()) return;
  log.TimestampUtc = std::chrono::system_clock::now();
  const std::scoped_lock lock(_queueLock);
  _queue.push_back(std::move(log));
}

std::optional<QueuedLog> GrafanaLogService::Dequeue() {
  const std::scoped_lock lock(_queueLock);
  if (_queue.empty()) return std::nullopt;
  QueuedLog oldest = std::move(_queue.front());
  _queue.pop_front();
  return oldest;
}

// Starts a new window once a second has passed, so calling it can reset the count. A limit of 0 or
// less is treated as 1, which keeps the queue moving.
bool GrafanaLogService::HasRequestsLeft() {
  if (engine::RealTime() - _windowStart >= kWindowSeconds) {
    _windowStart = engine::RealTime();
    _sentInWindow = 0;
  }
  return _sentInWindow < std::max(_settings.MaxSendsPerSecond, 1);
}

void GrafanaLogService::SendToLoki(const QueuedLog& log) const {
  // Gathered at sending time, so a line queued before the player id changed carries the new id.
  const LogOrigin origin{.app = _settings.AppLabel,
                         .environment = _settings.EnvironmentLabel,
                         .platform = std::string(AppUtils::PlatformName()),
                         .version = _game->appVersion,
                         .instance = InstanceName(_apiClient->BaseUrl()),
                         .playerId = PlayerId()};
  auto push = engine::HttpRequest::Post(_settings.LokiPushUrl, "application/json", LokiPushBody(log, origin));
  push.headers.emplace_back("Authorization", engine::BasicAuthorization(_settings.Username, _settings.ApiToken));
  // The outcome is not looked at: a line about a failed push would have to be pushed as well.
  engine::Get<engine::HttpClient>().Send(std::move(push));
}

}  // namespace game
