#pragma once

#include <memory>
#include <vector>

#include "engine/base/Signal.h"
#include "game/jigsaw/board/PuzzleMeshDataJob.h"
#include "game/jigsaw/menu/MenuOverlay.h"
#include "game/jigsaw/service/PuzzleInfo.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class DialogService;
class GameplayMenuController;
class IL10nService;
class JigsawFactory;
class JigsawService;
class Puzzle;
class PuzzleImage;
class PuzzlePanel;
class PuzzlePiece;
class PuzzlePiecesPanel;
class TweenBase;
class WaitingDialog;
struct JigsawProgress;
enum class PuzzlePieceEventOrigin;

/// The gameplay screen over the board: the puzzle's name, its buttons, the whole picture, the tray and the board
/// panel. It counts the pieces in place, finishes the puzzle at the last one and saves the board.
class PuzzleOverlay : public MenuOverlay {
 public:
  static constexpr const char* LOCALIZATION_TABLE_NAME = "JigsawLocalization";
  static constexpr const char* NAME_POSTFIX = "Name";

  static void Describe(engine::Schema<PuzzleOverlay>& schema);

  void Init(engine::Ref<GameplayMenuController> controller) { _gameplayController = std::move(controller); }
  /// Shows the buttons and the tray that the puzzle's progress calls for.
  void UpdateUI(const PuzzleSettingsPackage& puzzlePackage);
  /// Keeps nothing while the pieces are still being dealt, which would replace the save with an empty board.
  void SaveGame();
  /// Saves the board at the end of this frame, once however many pieces moved in it.
  void SaveSoon() { _isSaveDue = true; }
  /// Whole percent of the cells whose pieces are in place.
  int PuzzleProgress() const;

  const engine::Ref<game::Puzzle>& Puzzle() const { return _puzzle; }
  const engine::Ref<game::PuzzlePanel>& PuzzlePanel() const { return _puzzlePanel; }

  engine::Signal<> OnPuzzleComplete;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  void OnLateFrame() override;

 private:
  void OnInitialized();
  void OnPieceCreated(const engine::Ref<PuzzlePiece>& piece);
  void OnPieceSnapped(PuzzlePieceEventOrigin origin);
  void Close();
  void Replay();
  void Recovery();
  void Download();
  engine::Task<> ReplayAfterConfirm();
  engine::Task<> OpenArt();
  std::string Text(const std::string& key) const;

  engine::Inject<IL10nService> _l10NService;
  engine::Inject<JigsawService> _jigsawService;
  engine::Inject<JigsawFactory> _jigsawFactory;
  engine::Inject<DialogService> _dialogService;
  engine::Inject<WaitingDialog> _waitingDialog;

  engine::Ref<game::Puzzle> _puzzle;
  engine::Ref<PuzzlePiecesPanel> _puzzlePiecesPanel;
  engine::Ref<engine::Node> _tapPanel;
  engine::Ref<game::PuzzlePanel> _puzzlePanel;
  engine::Ref<PuzzleImage> _puzzleImage;
  std::vector<engine::Ref<TweenBase>> _animations;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _replayButton;
  engine::Ref<engine::Button> _recoveryButton;
  engine::Ref<engine::Button> _downloadButton;
  engine::Ref<engine::Button> _openArtButton;
  engine::Ref<engine::Text> _tapArtLabel;
  engine::Ref<engine::Text> _puzzleName;
  engine::Ref<engine::Node> _pieceBorders;

  int _piecesInSpot = 0;
  bool _isSaveDue = false;
  PieceRect _worldRect;
  engine::Ref<GameplayMenuController> _gameplayController;
  std::shared_ptr<JigsawProgress> _jigsawProgress;
};

}  // namespace game
