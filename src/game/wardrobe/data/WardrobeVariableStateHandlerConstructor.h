#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// Applies a line's wardrobe variables.
class WardrobeVariableStateHandlerConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void Run();
};

}  // namespace game
