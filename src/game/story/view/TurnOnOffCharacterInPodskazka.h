#pragma once

#include "game/story/controller/MyInk.h"
#include "game/story/controller/ScenePart.h"

namespace game {

/// Switches the flag that says that the line is a character's thought, shown on the author's plate.
class TurnOnOffCharacterInPodskazka : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void OnCharacterInPodskazka() { _myInk.NameCharacterInPodskazka = true; }
  void OffCharacterInPodskazka() { _myInk.NameCharacterInPodskazka = false; }
};

}  // namespace game
