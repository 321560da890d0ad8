#pragma once

#include "engine/di/Container.h"
#include "game/story/controller/ScenePart.h"

namespace game {

class WardrobeService;

/// Serves a line's change of wardrobe and its grant, in a story with indexed wardrobes.
class IndexedWardrobeVariableStateHandlerConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void Run();

 private:
  void HandleSwitch();
  void HandleAdd();

  engine::Inject<WardrobeService> _wardrobeService;
};

}  // namespace game
