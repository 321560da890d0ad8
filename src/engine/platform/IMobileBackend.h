#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/base/Signal.h"
#include "engine/platform/Phone.h"

namespace engine {

struct PushMessage {
  std::string title;
  std::string body;
  std::map<std::string, std::string> data;
};

/// Crash reports, push messages and the sign-in that they share.
class IMobileBackend {
 public:
  static constexpr std::string_view kAvailable = "Available";

  virtual ~IMobileBackend() = default;

  /// Yields `kAvailable`, or the name of what stands in the way.
  virtual Task<std::string> CheckDependencies() = 0;
  virtual void ReportUncaughtExceptionsAsFatal() = 0;

  // These two throw when they fail.
  virtual Task<> SignInWithGoogle(std::string idToken) = 0;
  virtual Task<std::string> RequestPushToken() = 0;

  Signal<const std::string&> pushTokenRefreshed;
  Signal<const PushMessage&> pushMessageReceived;
};

}  // namespace engine
