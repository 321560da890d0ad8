#pragma once

#include "engine/scene/Component.h"
#include "game/core/SceneLoader.h"

namespace game {

/// Sits on the node that lasts for the whole run, and fills the project's container.
class ProjectBootstrapInstaller : public engine::Component, public IStepRoutineRunner {
 public:
  /// Binds no game service when the first scene is the visual editor's, which brings its own.
  void InstallBindings(engine::Container& container);

  engine::Routine StartStepRoutine(const StepRoutine& routine) override { return routine(GetNode()); }
};

}  // namespace game
