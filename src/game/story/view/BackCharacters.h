#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// The change of line: closes the box, lets the figure leave or stay, and starts the next line.
class BackCharacters : public ScenePart {
 public:
  using ScenePart::ScenePart;

  engine::Routine BackCharacter();

 private:
  void HideFigure();
};

}  // namespace game
