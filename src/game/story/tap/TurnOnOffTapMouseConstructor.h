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

  /// Whether a line stands ready to be tapped away, even if the menu has closed the gate over it.
  void SetLineWaiting(bool isWaiting) { _isLineWaiting = isWaiting; }
  bool IsLineWaiting() const { return _isLineWaiting; }

 private:
  bool _isLineWaiting = false;
  bool _isMouseTap = false;
};

}  // namespace game
