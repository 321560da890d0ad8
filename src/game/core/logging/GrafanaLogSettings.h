#pragma once

#include <string>

namespace game {

/// Which log lines leave the device, and where they go.
struct GrafanaLogSettings {
  bool Enabled = true;

  // Lines written through `IGameLogger`.
  bool SendError = true;
  bool SendWarning = true;
  bool SendInfo = true;
  bool SendDebug = false;

  // Lines written straight to the console.
  bool ForwardEngineErrors = true;
  bool ForwardEngineWarnings = false;
  bool ForwardEngineDebugLogs = false;

  // Nothing is sent until all three are set.
  std::string LokiPushUrl;
  std::string Username;
  std::string ApiToken;

  std::string AppLabel = "fablewick";
  std::string EnvironmentLabel = "prod";
  int MaxSendsPerSecond = 10;
};

}  // namespace game
