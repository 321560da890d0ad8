/*
 * Brings a chosen puzzle onto the board and reports when it is finished. OnCreate ties the overlay
 * to this controller; StartPuzzle then checks the package, refreshes the overlay, settles what
 * happens to the stored placement and hands everything to the puzzle before it shows the canvas.
 * The two ends meet in `_currentPuzzle`, which StartPuzzle fills and the completion listener
 * reads.
 */
#include "game/jigsaw/board/GameplayMenuController.h"

#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "game/jigsaw/board/JigsawSaveService.h"
#include "game/jigsaw/board/Puzzle.h"
#include "game/jigsaw/board/PuzzleFactory.h"
#include "game/jigsaw/board/PuzzleOverlay.h"
#include "game/jigsaw/board/PuzzleSettingsConstants.h"
#include "game/jigsaw/service/JigsawService.h"

namespace game {

REGISTER_COMPONENT(GameplayMenuController);

void GameplayMenuController::Describe(engine::Schema<GameplayMenuController>& schema) {
  schema.Field("puzzle", &GameplayMenuController::_puzzle).Required();
  schema.Field("puzzleOverlay", &GameplayMenuController::_puzzleOverlay).Required();
  schema.Field("canvasGroup", &GameplayMenuController::_canvasGroup).Required();
}

void GameplayMenuController::OnCreate() {
  if (!_puzzleOverlay) return;
  _puzzleOverlay->Init(this);
  // The id is read when the signal fires, so this one subscription serves every puzzle started
  // later. Before the first start there is no puzzle data and nothing is reported.
  _puzzleOverlay->OnPuzzleComplete.Add(*this, [this] {
    if (_currentPuzzle.puzzleData) _jigsawService->FinishJigsaw(_currentPuzzle.puzzleData->puzzleId);
  });
}

void GameplayMenuController::OnDisable() {
  if (_puzzle) _puzzle->Clear();
}

void GameplayMenuController::StartPuzzle(PuzzleSettingsPackage puzzlePackage, ContinueJigsawType loadType) {
  // Checked before anything changes: a refused package leaves the overlay, the current puzzle, the
  // save and the canvas as they were.
  if (const std::optional<std::string> fault = WhyUnplayable(puzzlePackage)) {
    engine::LogError("The puzzle cannot be played: {}", *fault);
    return;
  }
  _puzzleOverlay->UpdateUI(puzzlePackage);
  _currentPuzzle = PuzzleFactory::ToPuzzleDataPackage(puzzlePackage);
  const std::string& id = puzzlePackage.puzzleId;
  // Stays empty for REPLAY and COMPLETE. REPLAY also erases the stored placement, so that a later
  // CONTINUE cannot bring it back; COMPLETE leaves it stored.
  std::optional<SavedGameData> saved;
  if (loadType == ContinueJigsawType::REPLAY) {
    JigsawSaveService::DeleteSavedGameData(id);
  } else if (loadType == ContinueJigsawType::CONTINUE) {
    saved = JigsawSaveService::LoadSavedGameData(id);
  }
  // Set before Initialize, so that they are in force while it runs.
  _puzzle->FreeSnapEnabled = true;
  _puzzle->PiecesRotationEnabled = false;
  _puzzle->ShuffleOnInitialized = true;
  _puzzle->Initialize(_currentPuzzle, loadType, std::move(saved), Settings::kPuzzlePieceBoardSize);
  Show();
}

void GameplayMenuController::UpdateUIButtons(PuzzleSettingsPackage puzzlePackage) {
  _puzzleOverlay->UpdateUI(puzzlePackage);
}

void GameplayMenuController::Show() {
  _canvasGroup->alpha = 1;
  _canvasGroup->interactable = true;
  _canvasGroup->blocksTaps = true;
}

void GameplayMenuController::Hide() {
  // All three go together: with alpha 0 alone, the unseen canvas could still take taps meant for
  // what lies beneath.
  _canvasGroup->alpha = 0;
  _canvasGroup->interactable = false;
  _canvasGroup->blocksTaps = false;
}

}  // namespace game
