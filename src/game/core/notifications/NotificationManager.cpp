#include "game/core/notifications/NotificationManager.h"

#include "engine/Engine.h"
#include "engine/platform/Phone.h"
#include "engine/platform/Preferences.h"
#include "game/core/IL10nService.h"
#include "game/core/PreferenceKeys.h"

namespace game {

struct NotificationManager::Reminder {
  int id;
  const char* titleKey;
  const char* bodyKey;
  const char* channel;

  static const Reminder kKeys;
  static const Reminder kAdvert;
  static const Reminder kWheel;
};

const NotificationManager::Reminder NotificationManager::Reminder::kKeys{
    1, "EventKeyPushNotificationTitle", "EventKeyPushNotificationBody", ResourcesChannelId};
const NotificationManager::Reminder NotificationManager::Reminder::kAdvert{
    2, "EventAdPushNotificationTitle", "EventAdPushNotificationBody", ResourcesChannelId};
// The wheel has no title of its own.
const NotificationManager::Reminder NotificationManager::Reminder::kWheel{
    3, "EventAdPushNotificationTitle", "EventFortuneWheelPushNotificationBody", FortuneChannelId};

namespace {

using engine::Prefs;
using TimeUtils::NowMoment;

constexpr int kAllowed = 0;
constexpr int kNotAllowed = 1;

/// Null on a platform without notifications.
engine::INotifications* Scheduler() { return engine::Get<engine::Phone>().Find<engine::INotifications>(); }

void StoreChoice(int choice) {
  Prefs().SetInt(pref::kNotificationsOff, choice);
  Prefs().Save();
}

}  // namespace

REGISTER_COMPONENT(NotificationManager);

void NotificationManager::Describe(engine::Schema<NotificationManager>& schema) {
  schema.Handler("NotificationOffOn", &NotificationManager::NotificationOffOn);
  schema.Handler("EnableNotification", &NotificationManager::EnableNotification);
}

void NotificationManager::OnCreate() {
  if (!Scheduler()) engine::LogWarning("The notification scheduler is missing");
  if (!Prefs().HasKey(pref::kNotificationsOff)) StoreChoice(kAllowed);
  notificationOffOn = Prefs().GetInt(pref::kNotificationsOff);
  _isBlockChanel = notificationOffOn != kNotAllowed;
}

void NotificationManager::OnStart() {
  if (!Scheduler()) return;
  Scheduler()->RegisterChannels({{ResourcesChannelId, "Resources Timer", "Resources Timer"},
                                 {ReminderChannelId, "Reminders", "Reminders"},
                                 {FortuneChannelId, "Fortune Wheel", "Fortune Wheel"}});
  Scheduler()->DismissAll();
  if (!_isBlockChanel) CancleAllNotification();
}

void NotificationManager::EventKeyPushNotification(int hours) {
  Remind(Reminder::kKeys, NowMoment() + std::chrono::hours(hours));
}

void NotificationManager::EventKeyPushNotification(TimeUtils::Moment due) {
  Remind(Reminder::kKeys, due - std::chrono::minutes(TimeUtils::TimeZoneOffset()));
}

void NotificationManager::EventAdPushNotification(int hours) {
  Remind(Reminder::kAdvert, NowMoment() + std::chrono::hours(hours));
}

void NotificationManager::EventAdMinutesPushNotification(int minutes) {
  Remind(Reminder::kAdvert, NowMoment() + std::chrono::minutes(minutes));
}

void NotificationManager::EventFortuneWheelPushNotification(std::chrono::seconds wait) {
  Remind(Reminder::kWheel, NowMoment() + wait);
}

void NotificationManager::NotificationOffOn() {
  _isBlockChanel = !_isBlockChanel;
  if (!_isBlockChanel) CancleAllNotification();
  notificationOffOn = _isBlockChanel ? kAllowed : kNotAllowed;
  StoreChoice(notificationOffOn);
}

void NotificationManager::CancleAllNotification() {
  if (Scheduler()) Scheduler()->CancelAll();
}

void NotificationManager::SendNotification(engine::LocalNotification notification) {
  if (!Scheduler() || !Scheduler()->IsReady()) return;
  if (notification.channel.empty()) notification.channel = ResourcesChannelId;
  engine::LogInfo("{}", notification.title);
  Scheduler()->Schedule(std::move(notification));
}

void NotificationManager::Remind(const Reminder& reminder, TimeUtils::Moment due) const {
  if (!_isBlockChanel) return;
  SendNotification({.id = reminder.id,
                    .title = _l10nService->Message(reminder.titleKey),
                    .body = _l10nService->Message(reminder.bodyKey),
                    .channel = reminder.channel,
                    .due = due,
                    .smallIcon = "icon_0",
                    .largeIcon = "icon_1",
                    .reschedule = true});
}

}  // namespace game
