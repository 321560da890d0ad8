#pragma once

#include <functional>

#include "game/story/controller/ScenePart.h"

namespace game {

class WardrobeService;

/// The trigger check: after a line without choices, opens the shop, ending, interlude, mini-game or epigraph
/// that the script asks for.
class VariableTriggerFromInkConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void CheckVariables();

 private:
  void CheckShops();
  void CheckEndings();
  void CheckInterlude();
  void CheckMiniGames();
  void ShowFlowerGame();
  void CheckPhone();
  /// Holds the story for a call or a message; false, with the line shown plainly, in a story without a phone.
  bool PrepareForPhone();
  void CheckEpigraph();

  engine::Routine ShowShops(int num);
  void BeginEnding(std::function<void()> ending);
  void StopTapsAndIdleCount();
  void HideMenuButtons();

  engine::Inject<WardrobeService> _wardrobeService;
};

}  // namespace game
