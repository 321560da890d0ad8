#pragma once

#include "game/jigsaw/board/PuzzleData.h"
#include "game/jigsaw/service/IJigsawGameplay.h"

namespace engine {
class GraphicGroup;
}

namespace game {

class JigsawService;
class Puzzle;
class PuzzleOverlay;

/// Shows the gameplay canvas over the puzzle list and starts a puzzle on its board.
class GameplayMenuController : public IJigsawGameplay {
 public:
  static void Describe(engine::Schema<GameplayMenuController>& schema);

  void StartPuzzle(PuzzleSettingsPackage puzzlePackage, ContinueJigsawType loadType) override;
  void UpdateUIButtons(PuzzleSettingsPackage puzzlePackage) override;
  void Show();
  /// Leaves the board as it is.
  void Hide();

  const PuzzleDataPackage& CurrentPuzzle() const { return _currentPuzzle; }

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  engine::Inject<JigsawService> _jigsawService;
  engine::Ref<game::Puzzle> _puzzle;
  engine::Ref<PuzzleOverlay> _puzzleOverlay;
  engine::Ref<engine::GraphicGroup> _canvasGroup;
  PuzzleDataPackage _currentPuzzle;
};

}  // namespace game
