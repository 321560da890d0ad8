#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// Darkens the screen, and behind that brings the location, the line and its speaker back.
class ExitWardrobeConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  engine::Routine ExitWardrobe();
  /// Restores the story's layout at once, after the wardrobe or another panel that took the screen.
  void RunProcessing();

 private:
  void ShowSpeaker();
  void GGOnScreen();
  void ShowHeroVariant(int variant);
  void NpcOnScreen();
  void NotCharactersOnScreen();
  void LocationMoveNow();
  void ShowEmotions();
  void RestoreControls();
  engine::Routine TurnOnMouseTap();
};

}  // namespace game
