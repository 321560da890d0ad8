#pragma once

#include "engine/scene/Component.h"

namespace game {

class MyInk;

enum class MiniGamesResult { LOSE = 0, WIN = 1 };

/// What every mini-game does at its start and its end.
class MiniGame : public engine::Component {
 protected:
  /// Finds the controller, and hands it the game's root to remove afterwards.
  void Register(const engine::Ref<engine::Node>& root);
  /// After a moment, reports the result to the script and gives the screen back.
  engine::Routine EndGames(MiniGamesResult result);

  engine::Ref<MyInk> _myInk;
};

}  // namespace game
