#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/platform/IMobileBackend.h"
#include "engine/scene/Component.h"

namespace game {

/// Obtains the push token and passes on push messages. The first one made lives for the whole run,
/// and any later one removes itself. The token is neither stored nor logged.
class PushNotificationManager : public engine::Component {
 public:
  static void Describe(engine::Schema<PushNotificationManager>& schema);
  static engine::Ref<PushNotificationManager> Instance();

  engine::Signal<const std::string&> OnTokenReceived;
  engine::Signal<const engine::PushMessage&> OnMessageReceived;

 protected:
  void OnCreate() override;
  void OnStart() override { Connect(); }

 private:
  engine::Task<> Connect();
  void Receive(const engine::PushMessage& message) const;
  void LogDebug(const std::string& line) const;

  bool _logDebug = true;
};

/// Asks for leave to post notifications and, given that, sets up the `PushNotificationManager`.
class PushBootstrap : public engine::Component {
 public:
  static void Describe(engine::Schema<PushBootstrap>& schema);

 protected:
  void OnStart() override { SetUp(); }

 private:
  engine::Task<> SetUp();
  void CreateManager() const;

  std::shared_ptr<engine::Template> _pushManagerTemplate;
};

}  // namespace game
