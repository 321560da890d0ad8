#include "game/core/notifications/PushNotificationManager.h"

#include "engine/Engine.h"
#include "engine/platform/INotifications.h"
#include "engine/platform/Phone.h"

namespace game {

namespace {

struct LiveManager {
  engine::Ref<PushNotificationManager> instance;
};

void OnPushReceived(const engine::PushMessage& message) {
  if (const auto screen = message.data.find("screen"); screen != message.data.end()) {
    engine::LogInfo("[Push] Deep link screen: {}", screen->second);
  }
}

}  // namespace

REGISTER_COMPONENT(PushNotificationManager);
REGISTER_COMPONENT(PushBootstrap);

void PushNotificationManager::Describe(engine::Schema<PushNotificationManager>& schema) {
  schema.Field("logDebug", &PushNotificationManager::_logDebug);
}

engine::Ref<PushNotificationManager> PushNotificationManager::Instance() { return engine::Get<LiveManager>().instance; }

void PushNotificationManager::OnCreate() {
  if (Instance()) {
    GetNode().Destroy();
    return;
  }
  engine::Get<LiveManager>().instance = this;
  GetNode().KeepAcrossScenes();
}

engine::Task<> PushNotificationManager::Connect() {
  auto& backend = engine::PhoneService<engine::IMobileBackend>();
  const std::string status = co_await backend.CheckDependencies();
  if (status != engine::IMobileBackend::kAvailable) {
    engine::LogError("[Push] The backend SDK is not available: {}", status);
    co_return;
  }
  LogDebug("The backend SDK is ready");
  backend.pushTokenRefreshed.Add(*this, [this](const std::string& token) { OnTokenReceived.Emit(token); });
  backend.pushMessageReceived.Add(*this, [this](const engine::PushMessage& message) { Receive(message); });
  try {
    OnTokenReceived.Emit(co_await backend.RequestPushToken());
  } catch (const std::exception& failure) {
    engine::LogError("[Push] Не удалось получить token: {}", failure.what());
  }
}

void PushNotificationManager::Receive(const engine::PushMessage& message) const {
  LogDebug(fmt::format("Push: {} — {}", message.title, message.body));
  for (const auto& [key, value] : message.data) LogDebug(fmt::format("  data[{}] = {}", key, value));
  OnMessageReceived.Emit(message);
}

void PushNotificationManager::LogDebug(const std::string& line) const {
  if (_logDebug) engine::LogInfo("[Push] {}", line);
}

void PushBootstrap::Describe(engine::Schema<PushBootstrap>& schema) {
  schema.Field("pushManagerTemplate", &PushBootstrap::_pushManagerTemplate);
}

engine::Task<> PushBootstrap::SetUp() {
  if (!co_await engine::PhoneService<engine::INotifications>().RequestPermission()) {
    engine::LogWarning("[Push] Пользователь запретил уведомления");
    co_return;
  }
  if (!PushNotificationManager::Instance()) CreateManager();
  PushNotificationManager::Instance()->OnMessageReceived.Add(OnPushReceived);
}

void PushBootstrap::CreateManager() const {
  if (_pushManagerTemplate) {
    engine::Instantiate(_pushManagerTemplate);
  } else {
    engine::Node::Create("PushNotificationManager")->Add<PushNotificationManager>();
  }
}

}  // namespace game
