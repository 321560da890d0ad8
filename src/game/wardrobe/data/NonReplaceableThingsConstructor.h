#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// Applies the script's locks on the hero's items.
class NonReplaceableThingsConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void Check();
};

}  // namespace game
