#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// The tap gate: only a release that finds it open moves the story on.
class TurnOnOffTapMouseConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void TurnOnTap() { _isMouseTap = true; }
  void TurnOffTap() { _isMouseTap = false; }
  bool IsOpen() const { return _isMouseTap; }

 private:
  bool _isMouseTap = false;
};

}  // namespace game
