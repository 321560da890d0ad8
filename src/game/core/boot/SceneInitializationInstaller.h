#pragma once

#include <vector>

#include "engine/di/Container.h"
#include "engine/scene/Component.h"

namespace game {

/// A component that is a service of its own scene.
class SceneService : public engine::Component {
 public:
  /// Binds this very object, by calling `BindAs` with its class and interfaces.
  virtual void Bind(engine::Container& container) = 0;

 protected:
  template <class Self, class... Interfaces>
  void BindAs(engine::Container& container) {
    container.BindInstance<Self, Interfaces...>(std::static_pointer_cast<Self>(shared_from_this()));
  }
};

/// Binds the listed components in the scene's container, and then starts those that are startable.
class SceneInitializationInstaller : public engine::Component {
 public:
  static void Describe(engine::Schema<SceneInitializationInstaller>& schema);

  std::vector<engine::Ref<SceneService>> Initializers;

 protected:
  void OnCreate() override;
};

}  // namespace game
