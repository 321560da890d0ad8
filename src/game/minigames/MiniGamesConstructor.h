#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// Hosts the mini-games.
class MiniGamesConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void ExitMiniGames();
};

}  // namespace game
