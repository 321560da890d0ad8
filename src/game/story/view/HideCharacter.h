#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// Lets the last speaker's figure leave.
class HideCharacter : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void Hide();
};

}  // namespace game
