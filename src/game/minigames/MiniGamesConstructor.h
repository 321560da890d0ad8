#pragma once

#include "game/story/controller/ScenePart.h"
#include "game/ui/widgets/Scalers.h"

namespace engine {
class Node;
}  // namespace engine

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
  /// Games are laid out for the phone's view: on a narrower screen the story's camera, and any of the game's own, see
  /// as far across while one runs, and more up and down. The story's camera gets its own size back with the place.
  void WidenView(engine::Node& game);

  engine::Inject<IAssetProvider> _assetProvider;
  WiderView _storyView;
};

}  // namespace game
