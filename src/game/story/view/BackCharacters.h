#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// The change of line.
class BackCharacters : public ScenePart {
 public:
  using ScenePart::ScenePart;

  engine::Routine BackCharacter();
};

}  // namespace game
