#pragma once

#include "engine/scene/Component.h"
#include "game/jigsaw/api/JigsawRecords.h"
#include "game/jigsaw/service/PuzzleInfo.h"

namespace game {

/// The board side of the jigsaw scene as the service meets it: the scene's gameplay menu controller.
class IJigsawGameplay : public engine::Component {
 public:
  /// Shows the gameplay canvas with this puzzle on the board, once its info is loaded. `REPLAY` deletes the board
  /// saved on the device first, `CONTINUE` resumes it, and `COMPLETE` shows the finished picture without touching it.
  virtual void StartPuzzle(PuzzleSettingsPackage puzzlePackage, ContinueJigsawType loadType) = 0;
  /// Refreshes the overlay's buttons from the puzzle's progress record, after a completion.
  virtual void UpdateUIButtons(PuzzleSettingsPackage puzzlePackage) = 0;
};

}  // namespace game
