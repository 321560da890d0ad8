/*
 * Binds this component as the step routine runner, then the game's services unless the active
 * scene's name contains "VisualEditor"; the runner is bound either way.
 */
#include "game/core/boot/ProjectBootstrapInstaller.h"

#include "engine/Engine.h"
#include "game/core/boot/BootstrapInstaller.h"

namespace game {

void ProjectBootstrapInstaller::InstallBindings(engine::Container& container) {
  container.BindInstance<ProjectBootstrapInstaller, IStepRoutineRunner>(
      std::static_pointer_cast<ProjectBootstrapInstaller>(shared_from_this()));
  if (engine::Contains(engine::Get<engine::Scenes>().Active().Name(), "VisualEditor")) return;
  BootstrapInstaller::InstallBindings(container);
}

}  // namespace game
