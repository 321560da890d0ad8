#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// Applies a typed name.
class InputNameConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void DelaySaveInputName();
};

}  // namespace game
