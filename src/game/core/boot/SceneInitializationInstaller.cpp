/*
 * Binds the listed services in list order and starts the container only after the last, so that a
 * service being started can find the others.
 */
#include "game/core/boot/SceneInitializationInstaller.h"

#include "engine/Engine.h"

namespace game {

REGISTER_COMPONENT(SceneInitializationInstaller);

void SceneInitializationInstaller::Describe(engine::Schema<SceneInitializationInstaller>& schema) {
  schema.Field("Initializers", &SceneInitializationInstaller::Initializers);
}

void SceneInitializationInstaller::OnCreate() {
  engine::Container& container = GetNode().GetScene()->Services();
  for (const auto& service : Initializers) service->Bind(container);
  container.Start();
}

}  // namespace game
