#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

class IAssetProvider;

/// Hosts the mini-game that the script names: puts it in place of the location, and the story back afterwards.
class MiniGamesConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  /// A game that cannot be started is logged, and the story goes on.
  engine::Routine StartMiniGames();
  /// Reached through `MyInk::DestroyMiniGames`, once the game has reported its result.
  void ExitMiniGames();

 private:
  engine::Task<> PlaceGame();
  engine::Routine StartDestroyMiniGames();
  engine::Routine NewLocationAfterMiniGames();
  void RemoveGame();
  void RestoreScene();
  void ShowFigureLayers(bool shown);

  engine::Inject<IAssetProvider> _assetProvider;
};

}  // namespace game
