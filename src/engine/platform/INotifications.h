#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/platform/Phone.h"

namespace engine {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

struct LocalNotification {
  int id = 0;
  std::string title;
  std::string body;
  std::string channel;
  std::chrono::system_clock::time_point due;
  std::string smallIcon;
  std::string largeIcon;
  std::optional<int> badge;
  /// Scheduled again after the device restarts.
  bool reschedule = false;
};

/// Reminders that the operating system shows while the game is closed.
class INotifications {
 public:
  virtual ~INotifications() = default;

  /// Yields true at once when the player has already agreed.
  virtual Task<bool> RequestPermission() = 0;

  /// Nothing can be scheduled before this.
  virtual void RegisterChannels(std::vector<NotificationChannel> channels) = 0;
  virtual bool IsReady() const = 0;

  /// Replaces a scheduled notification of the same id.
  virtual void Schedule(LocalNotification notification) = 0;
  virtual std::vector<LocalNotification> Scheduled() const = 0;
  virtual void CancelAll() = 0;
  /// Takes away those that are being shown.
  virtual void DismissAll() = 0;
};

}  // namespace engine
