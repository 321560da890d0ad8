#pragma once

#include <string>

#include "engine/di/Container.h"
#include "engine/platform/INotifications.h"
#include "engine/scene/Component.h"
#include "game/core/TimeUtils.h"

namespace game {

class IL10nService;

/// Has the operating system remind the player when a timer runs out, and keeps the player's choice
/// of whether it may.
class NotificationManager : public engine::Component {
 public:
  static constexpr const char* ResourcesChannelId = "resources_channel1";
  static constexpr const char* ReminderChannelId = "reminder_channel0";
  static constexpr const char* FortuneChannelId = "fortune_channel2";

  static void Describe(engine::Schema<NotificationManager>& schema);

  // These do nothing while notifications are not allowed.
  void EventKeyPushNotification(int hours);
  /// At a date of the server's calendar, which has no zone: the reminder comes when the device's clock shows it.
  void EventKeyPushNotification(TimeUtils::Moment due);
  void EventAdPushNotification(int hours);
  void EventAdMinutesPushNotification(int minutes);
  void EventFortuneWheelPushNotification(std::chrono::seconds wait);

  /// Flips and stores the player's choice; switching off cancels all that is scheduled.
  void NotificationOffOn();
  /// Neither stores nor cancels anything.
  void EnableNotification(bool allowed) { _isBlockChanel = allowed; }
  static void CancleAllNotification();
  /// One without a channel goes to the resources channel.
  static void SendNotification(engine::LocalNotification notification);

  /// True while notifications are allowed, although the name reads the other way.
  bool _isBlockChanel = true;
  /// The stored choice: 0 allowed, 1 not.
  int notificationOffOn = 0;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  struct Reminder;
  void Remind(const Reminder& reminder, TimeUtils::Moment due) const;

  engine::Inject<IL10nService> _l10nService;
};

}  // namespace game
