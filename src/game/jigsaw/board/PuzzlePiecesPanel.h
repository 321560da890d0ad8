#pragma once

#include "engine/base/Signal.h"

#include <vector>

#include "engine/input/PointerEvent.h"
#include "game/jigsaw/menu/MenuOverlay.h"

namespace game {

class Puzzle;
class PuzzlePanel;
class PuzzlePiece;
class PuzzlePieceInteraction;

/// Keeps a piece's place open in the tray while the piece is away.
class PuzzlePiecesPanelPlaceholder : public engine::Component {
 public:
  static void Describe(engine::Schema<PuzzlePiecesPanelPlaceholder>& schema);

  void SetSize(float size);
  void SetActive(bool state);
};

/// The tray of pieces not yet placed. It picks a piece up under the finger, opens a gap where it would go back, hands
/// the gesture to the piece once the finger leaves the tray, and on release puts it back or onto the board.
class PuzzlePiecesPanel : public MenuWidget, public engine::PressListener, public engine::DragListener {
 public:
  static void Describe(engine::Schema<PuzzlePiecesPanel>& schema);

  /// Takes in the pieces that are in no place, in the order given.
  void Initialize(const std::vector<engine::Ref<PuzzlePiece>>& pieces);
  const engine::Ref<engine::Node>& PiecesParent() const { return _piecesParent; }
  /// The tray as the player sees it: its own node unless given.
  engine::Node& TrayArea() const;

  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override { Release(event); }
  /// Only a drag across the tray that picked up a piece is the tray's; others scroll it.
  bool AcceptsDrag(const engine::PointerEvent& event) const override;
  void OnDrag(engine::PointerEvent& event) override;

  /// A dragged piece was let go: it lies on the board, in its place or not, or is back in the tray.
  engine::Signal<> OnPieceDropped;

 protected:
  void OnCreate() override;

 private:
  struct MovingPieceData {
    engine::Vec2 puzzlePieceScreenPosOffset{0};
    engine::Ref<PuzzlePiece> puzzlePiece;
    engine::Ref<PuzzlePieceInteraction> puzzlePieceInteraction;
    int pointer = 0;
    bool underPanel = true;
    engine::Ref<PuzzlePiecesPanelPlaceholder> placeholder;
  };

  MovingPieceData* RecordOf(int pointer);
  void AddRecord(const engine::PointerEvent& event, engine::Ref<PuzzlePiece> piece, engine::Vec2 offset);
  engine::Ref<PuzzlePiecesPanelPlaceholder> MakePlaceholder();
  void MoveRecorded(const engine::PointerEvent& event);
  void PlacePlaceholder(const MovingPieceData& record);
  void Release(const engine::PointerEvent& event);
  void OnPieceCreated(const engine::Ref<PuzzlePiece>& piece);
  void OnCleared();
  bool TrayContains(engine::Vec2 screenPoint) const;

  engine::Ref<engine::Node> _piecesParent;
  engine::Ref<engine::Node> _trayArea;
  engine::Ref<engine::Node> _movingPiecesParent;
  engine::Ref<PuzzlePanel> _puzzlePanel;
  engine::Ref<game::Puzzle> _puzzle;
  bool _horizontal = true;
  float _pieceSize = 0;
  std::vector<MovingPieceData> _movingPieces;
};

}  // namespace game
