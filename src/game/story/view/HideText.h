#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// Closes the current box.
class HideText : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void Hide();
};

}  // namespace game
