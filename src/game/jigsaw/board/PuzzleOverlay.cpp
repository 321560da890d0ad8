/*
 * Ties the board, the tray, the whole picture and the buttons of the gameplay screen together. The
 * puzzle's signals drive it: a created piece gets its limits and a snap listener, each snap raises
 * the count, and initialization fills the tray and sets the picture. UpdateUI fetches the progress
 * record that the initialization handler reads, so it has to run first for the tray to be filled.
 * Moves are saved through a flag that the late frame takes up, while closing, pausing, quitting
 * and completion save directly.
 */
#include "game/jigsaw/board/PuzzleOverlay.h"

#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/core/utils/TextureDownloader.h"
#include "game/home/ScriptForShopBarFortuneWell.h"
#include "game/jigsaw/board/BoardRules.h"
#include "game/jigsaw/board/GameplayMenuController.h"
#include "game/jigsaw/board/JigsawSaveService.h"
#include "game/jigsaw/board/JigsawTweens.h"
#include "game/jigsaw/board/PictureCopy.h"
#include "game/jigsaw/board/Puzzle.h"
#include "game/jigsaw/board/PuzzleImage.h"
#include "game/jigsaw/board/PuzzlePanel.h"
#include "game/jigsaw/board/PuzzlePieceInteraction.h"
#include "game/jigsaw/board/PuzzlePiecesPanel.h"
#include "game/jigsaw/service/JigsawFactory.h"
#include "game/jigsaw/service/JigsawService.h"
#include "game/ui/dialogs/DialogService.h"
#include "game/ui/dialogs/WaitingDialog.h"

namespace game {

REGISTER_COMPONENT(PuzzleOverlay);

void PuzzleOverlay::Describe(engine::Schema<PuzzleOverlay>& schema) {
  schema.Extends<MenuOverlay>();
  schema.Field("puzzle", &PuzzleOverlay::_puzzle).Required();
  schema.Field("puzzlePiecesPanel", &PuzzleOverlay::_puzzlePiecesPanel).Required();
  // Fields without Required may be left unset, so tapPanel, openArtButton, tapArtLabel and the
  // entries of animations are tested before use.
  schema.Field("tapPanel", &PuzzleOverlay::_tapPanel);
  schema.Field("puzzlePanel", &PuzzleOverlay::_puzzlePanel).Required();
  schema.Field("puzzleImage", &PuzzleOverlay::_puzzleImage).Required();
  schema.Field("animations", &PuzzleOverlay::_animations);
  schema.Field("closeButton", &PuzzleOverlay::_closeButton).Required();
  schema.Field("replayButton", &PuzzleOverlay::_replayButton).Required();
  schema.Field("recoveryButton", &PuzzleOverlay::_recoveryButton).Required();
  schema.Field("downloadButton", &PuzzleOverlay::_downloadButton).Required();
  schema.Field("openArtButton", &PuzzleOverlay::_openArtButton);
  schema.Field("tapArtLabel", &PuzzleOverlay::_tapArtLabel);
  schema.Field("puzzleName", &PuzzleOverlay::_puzzleName).Required();
  schema.Field("pieceBorders", &PuzzleOverlay::_pieceBorders).Required();
}

void PuzzleOverlay::OnCreate() {
  MenuOverlay::OnCreate();
  _puzzle->OnPuzzleInitialized.Add(*this, [this](bool) { OnInitialized(); });
  _puzzle->OnPuzzlePieceCreated.Add(*this, [this](const engine::Ref<PuzzlePiece>& piece) { OnPieceCreated(piece); });
  // The count belongs to the pieces on the board, so it restarts when they are cleared; otherwise
  // the next puzzle would finish too early.
  _puzzle->OnPuzzleClearedValues.Add(*this, [this] { _piecesInSpot = 0; });
  _closeButton->onClick.Add(*this, [this] { Close(); });
  _replayButton->onClick.Add(*this, [this] { Replay(); });
  _recoveryButton->onClick.Add(*this, [this] { Recovery(); });
  _downloadButton->onClick.Add(*this, [this] { Download(); });
  if (_openArtButton) _openArtButton->onClick.Add(*this, [this] { OpenArt(); });
  // Every placement is kept at once: a game that is ended loses at most the move of its last frame.
  _puzzlePiecesPanel->OnPieceDropped.Add(*this, [this] { SaveSoon(); });
}

void PuzzleOverlay::OnStart() {
  MenuOverlay::OnStart();
  // Has to be measured before pieces are created: OnPieceCreated passes it on, and until now it is
  // an empty rectangle.
  const engine::Rect borders = _pieceBorders->WorldRect();
  _worldRect = {borders.min.x, borders.min.y, borders.Size().x, borders.Size().y};
  if (_tapArtLabel) _tapArtLabel->SetText(Text("JigsawTapLabel"));
}

std::string PuzzleOverlay::Text(const std::string& key) const {
  return _l10NService->TableMessage(LOCALIZATION_TABLE_NAME, key);
}

void PuzzleOverlay::UpdateUI(const PuzzleSettingsPackage& puzzlePackage) {
  // Kept for OnInitialized, which decides by its status. The id must have a record, as it is read
  // right away.
  _jigsawProgress = _jigsawService->GetJigsawProgress(puzzlePackage.puzzleId);
  const bool available = _jigsawProgress->Status == JigsawStatus::AVAILABLE;
  // Completed is read apart from Status, so the download button can show beside the tray when a
  // puzzle is both completed and available.
  _downloadButton->GetNode().SetActive(_jigsawProgress->Completed);
  _recoveryButton->GetNode().SetActive(available);
  _puzzlePiecesPanel->GetNode().SetActive(available);
  if (_tapPanel) _tapPanel->SetActive(_jigsawProgress->Status == JigsawStatus::COMPLETE);
}

void PuzzleOverlay::OnPieceCreated(const engine::Ref<PuzzlePiece>& piece) {
  piece->SetRestrictionWorldRect(_worldRect);
  piece->OnSnappedToPuzzleBoard.Add(
      *this, [this](const engine::Ref<PuzzlePiece>&, PuzzlePieceEventOrigin origin) { OnPieceSnapped(origin); });
}

void PuzzleOverlay::OnInitialized() {
  if (_jigsawProgress && _jigsawProgress->Status == JigsawStatus::AVAILABLE && !_puzzle->StartAssembled()) {
    _puzzlePiecesPanel->Initialize(_puzzle->PuzzlePieces());
  }
  // The key is the id with the postfix: an id of "cat" looks up "catName".
  if (const auto& data = _puzzle->PuzzleData()) _puzzleName->SetText(Text(data->puzzleId + NAME_POSTFIX));
  // Hidden before the new picture is set, since the overlay may still show the one before; only a
  // complete puzzle shows it again below.
  _puzzleImage->Hide();
  _puzzleImage->SetImage(_puzzle->PuzzleTexture(), _puzzle->PuzzleTextureRect());
  for (const engine::Ref<TweenBase>& tween : _animations) {
    if (tween) tween->PlayForward(false);
  }
  if (_jigsawProgress && _jigsawProgress->Status == JigsawStatus::COMPLETE) _puzzleImage->Show();
}

int PuzzleOverlay::PuzzleProgress() const {
  const auto& data = _puzzle->PuzzleData();
  return data ? game::PuzzleProgress(_piecesInSpot, static_cast<int>(data->polygons.size())) : 0;
}

void PuzzleOverlay::OnPieceSnapped(PuzzlePieceEventOrigin origin) {
  ++_piecesInSpot;
  // Snaps of another origin only count. They neither save nor finish the puzzle, even if they
  // bring the count to the total.
  if (origin != PuzzlePieceEventOrigin::Player) return;
  SaveSoon();
  if (PuzzleProgress() != 100) return;
  // Listeners are told before Clear, while the board still has its pieces. The save comes after
  // Clear, so it records the cleared state.
  OnPuzzleComplete.Emit();
  _puzzleImage->Show();
  _puzzle->Clear();
  SaveGame();
  for (const engine::Ref<TweenBase>& tween : _animations) {
    if (tween) tween->PlayBackward(false);
  }
}

void PuzzleOverlay::SaveGame() {
  // Every save in this class passes through here, so this one test covers buttons, pause, quit and
  // late frames alike.
  if (_puzzle->IsGenerating()) return;
  JigsawSaveService::Write(_puzzle->MakeSave());
}

void PuzzleOverlay::OnLateFrame() {
  // The exchange comes first and lowers the flag even when the other tests fail, so a request is
  // dropped rather than carried over to a later frame or another puzzle.
  if (!std::exchange(_isSaveDue, false) || !_puzzle->PuzzleData() || !_puzzle->IsActive()) return;
  SaveGame();
}

void PuzzleOverlay::OnPause(bool paused) {
  // Pausing and quitting save directly, because a late frame to take up the flag may not follow.
  // Coming back from a pause saves nothing.
  if (paused && _puzzle->PuzzleData()) SaveGame();
}

void PuzzleOverlay::OnQuit() {
  if (_puzzle->PuzzleData()) SaveGame();
}

void PuzzleOverlay::Close() {
  _jigsawService->ShowGallery();
  if (_puzzle->PuzzleData()) SaveGame();
  // Empty until Init has been called.
  if (_gameplayController) _gameplayController->Hide();
}

void PuzzleOverlay::Replay() {
  _dialogService->ShowConfirmAlert(Text("ResetTitle"), Text("ResetDescription"), Text("ResetAnswer"),
                                   [this] { ReplayAfterConfirm(); });
}

engine::Task<> PuzzleOverlay::ReplayAfterConfirm() {
  const auto& data = _puzzle->PuzzleData();
  if (!data) co_return;
  // A copy, because the puzzle's data may be replaced while the coroutine waits.
  const std::string id = data->puzzleId;
  // If the service declines, the board and the picture stay as they are.
  if (!co_await _jigsawService->ReplayJigsaw(id)) co_return;
  _puzzleImage->Hide();
  _jigsawService->StartJigsaw(id, ContinueJigsawType::REPLAY);
}

void PuzzleOverlay::Recovery() {
  _dialogService->ShowConfirmAlert(Text("RecoveryTitle"), Text("RecoveryDescription"), Text("RecoveryAnswer"), [this] {
    const engine::Ref<engine::Node>& tray = _puzzlePiecesPanel->PiecesParent();
    // Walks a copy of the list, so the loop stays valid even if moving a piece changes the
    // puzzle's own. Pieces already on the board are left in place.
    for (const engine::Ref<PuzzlePiece>& piece : std::vector(_puzzle->PuzzlePieces())) {
      if (!piece || piece->State == PuzzlePieceState::Board) continue;
      engine::Node& node = piece->GetNode();
      node.SetParent(tray, engine::Keep::Local);
      node.MoveToFront();
      node.SetScale({1, 1, 1});
      // The piece goes back to the state of one that is not on the board, and its own interaction
      // is switched off while it lies in the tray.
      piece->State = PuzzlePieceState::None;
      if (const auto interaction = node.Get<PuzzlePieceInteraction>()) interaction->SetEnabled(false);
    }
    // One save at the end of the frame covers all the pieces moved.
    SaveSoon();
  });
}

void PuzzleOverlay::Download() {
  const auto& data = _puzzle->PuzzleData();
  if (!data) return;
  const std::string id = data->puzzleId;
  std::string shown;
  try {
    // Worked out before the dialog opens, so that an id that gives no valid path is logged and the
    // player is not asked at all.
    shown = TextureDownloader::GetPath(id).string();
  } catch (const std::invalid_argument& refused) {
    engine::LogError("The picture of puzzle {} is not saved: {}", id, refused.what());
    return;
  }
  // A zero-width space after each separator lets the dialog wrap the path there, with no gap where it does not.
  shown = engine::ReplaceAll(engine::ReplaceAll(shown, "\\", "\\\u200B"), "/", "/\u200B");
  const std::string text =
      _l10NService->TableMessage(LOCALIZATION_TABLE_NAME, "DownloadDescription", {{"path", shown}});
  // The answer can come after this method has returned, so the callback owns its copy of the id.
  // The picture is fetched only on confirmation, and nothing is saved if there is none.
  _dialogService->ShowConfirmAlert(Text("DownloadTitle"), text, Text("DownloadAnswer"), [this, id] {
    const std::shared_ptr<engine::Texture> picture =
        _gameplayController ? _gameplayController->CurrentPuzzle().puzzleTexture : nullptr;
    if (picture) TextureDownloader::SaveImage(CopyPicture(picture), id);
  });
}

engine::Task<> PuzzleOverlay::OpenArt() {
  const auto& data = _puzzle->PuzzleData();
  if (!data) co_return;
  _waitingDialog->Show();
  try {
    // The callback brings the currency panel back. The panel is hidden only after creation has
    // succeeded, so a failure leaves it visible.
    co_await _jigsawFactory->CreateResultPanel(data->puzzleId, [this] {
      if (_jigsawService->CurrencyPanel) _jigsawService->CurrencyPanel->GetNode().SetActive(true);
    });
  } catch (...) {
    _waitingDialog->Hide();  // The overlay must not stay up and block the screen.
    throw;
  }
  if (_jigsawService->CurrencyPanel) _jigsawService->CurrencyPanel->GetNode().SetActive(false);
  _waitingDialog->Hide();
}

}  // namespace game
