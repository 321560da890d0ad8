#pragma once

#include "engine/async/Task.h"
#include "engine/base/Signal.h"
#include "engine/di/Container.h"
#include "engine/scene/Component.h"

namespace engine {
class Video;
}  // namespace engine

namespace game {

class IGameApiClient;

/// Loops a location's video on the devices that can play it, and notes that the location is on screen.
class ZapuskOtkuchitAnimacci : public engine::Component {
 public:
  static void Describe(engine::Schema<ZapuskOtkuchitAnimacci>& schema);

  engine::Ref<engine::Video> Video;

 protected:
  void OnEnable() override;

 private:
  engine::Routine StartShortly();

  engine::Inject<IGameApiClient> _apiClient;
};

/// Loops a template's video if its file can be reached, and otherwise switches it off.
class StartVideoInTemplate : public engine::Component {
 public:
  static void Describe(engine::Schema<StartVideoInTemplate>& schema);

  engine::Ref<engine::Video> Video;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Routine PlayIfAccessible();
};

}  // namespace game
