#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/scene/Node.h"

namespace game {

/// Runs routines on a node that no change of scene ends.
class IStepRoutineRunner {
 public:
  /// Starts the routine on the node that it is given.
  using StepRoutine = std::function<engine::Routine(engine::Ref<engine::Node> host)>;

  virtual ~IStepRoutineRunner() = default;
  virtual engine::Routine StartStepRoutine(const StepRoutine& routine) = 0;
};

/// Changes between the built-in scenes. A hosted scene is loaded by its owner, with
/// `engine::Library().LoadScene`.
class ISceneLoader {
 public:
  virtual ~ISceneLoader() = default;

  /// Calls back once the scene is active: at once when it already is. When it cannot be loaded, the player is told, and
  /// may try again or leave the game.
  virtual void LoadScene(std::string name, std::function<void()> onLoaded = {}) = 0;
};

class SceneLoader : public ISceneLoader {
 public:
  void LoadScene(std::string name, std::function<void()> onLoaded) override;

 private:
  engine::Inject<IStepRoutineRunner> _runner;
};

}  // namespace game
