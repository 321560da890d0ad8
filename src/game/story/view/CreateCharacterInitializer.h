#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// Builds the figures.
class CreateCharacterInitializer : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void CreateCharacter(int characterId);
  void CharacterContinuesTalk(int characterId);
};

}  // namespace game
