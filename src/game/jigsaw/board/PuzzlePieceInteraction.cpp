/*
 * Turns pointer events on a piece into drags, clicks and signals. A press stores the grab offset,
 * the first drag event claims the pointer, and the release either ends the drag or is tested as a
 * click. The piece's own signals switch the component off on a snap and on again at a reset.
 */
#include "game/jigsaw/board/PuzzlePieceInteraction.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/jigsaw/board/Puzzle.h"
#include "game/jigsaw/board/PuzzleSettingsConstants.h"

namespace game {

REGISTER_COMPONENT(PuzzlePieceInteraction);

void PuzzlePieceInteraction::Describe(engine::Schema<PuzzlePieceInteraction>& schema) {
  schema.Field("triggerDropEvents", &PuzzlePieceInteraction::TriggerDropEvent);
}

void PuzzlePieceInteraction::OnCreate() {
  _piece = GetNode().Get<PuzzlePiece>();
  // Looked up once, so the piece has to be under its puzzle when it is created; later changes of
  // parent do not alter it.
  _puzzle = GetNode().GetInParents<game::Puzzle>();
  if (!_piece) return;
  _piece->OnSnappedToPuzzleBoard.Add(*this, [this](const engine::Ref<PuzzlePiece>&, PuzzlePieceEventOrigin) {
    SetEnabled(false);
    _piece->RenderTarget()->takesTaps = false;
  });
  _piece->OnPuzzlePieceReset.Add(*this, [this](const engine::Ref<PuzzlePiece>&) {
    _isDraggingPiece = false;
    _activePointer.reset();
    SetEnabled(true);
    _piece->RenderTarget()->takesTaps = true;
  });
}

engine::Vec2 PuzzlePieceInteraction::WorldPoint(engine::Vec2 screenPoint) const {
  const engine::Canvas* canvas = engine::Canvas::RootOf(GetNode());
  // On an overlay canvas, world units are screen units, so no camera is needed.
  if (canvas && canvas->IsOverlay()) return screenPoint;
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  return camera ? camera->ScreenToWorld(screenPoint) : screenPoint;
}

void PuzzlePieceInteraction::OnPointerDown(engine::PointerEvent& event) {
  if (_isDraggingPiece || !_piece) return;
  GetNode().MoveToFront();
  if (_piece->State == PuzzlePieceState::Overlay) {
    _clickTimer = engine::GameTime();
    _clickPosition = event.position;
  }
  // Keeps the grabbed spot under the finger: pressed at (120, 80) with the piece at (100, 100),
  // the offset is (20, -20), and a drag to (150, 90) puts the piece at (130, 110).
  _puzzlePieceScreenPosOffset = WorldPoint(event.position) - engine::Vec2(GetNode().WorldPosition());
  OnPiecePointerDown.Emit(event, _piece);
}

// Claims the pointer without a press, so the grab offset is not measured here.
void PuzzlePieceInteraction::TakeOver(engine::PointerEvent& event) {
  _activePointer = event.id;
  _isDraggingPiece = true;
  event.dragTarget = GetNode();
  event.pressTarget = GetNode();
}

void PuzzlePieceInteraction::OnDrag(engine::PointerEvent& event) {
  if (!_piece) return;
  if (!_activePointer) {
    _activePointer = event.id;
    _isDraggingPiece = true;
  } else if (*_activePointer != event.id) {
    // With its targets emptied, the second finger lets go while the first one's drag goes on.
    event.dragTarget = {};
    event.pressTarget = {};
    return;
  }
  _piece->MoveTo(WorldPoint(event.position) - _puzzlePieceScreenPosOffset, false);
  OnPieceDrag.Emit(event, _piece);
}

void PuzzlePieceInteraction::OnPointerUp(engine::PointerEvent& event) {
  if (!_piece) return;
  const engine::Ref<PuzzlePiece> piece = _piece;
  // Listeners still see the piece dragged. They may finish the puzzle, which resets every piece.
  const bool wasDragging = _isDraggingPiece;
  OnPiecePointerUp.Emit(event, piece);
  if (wasDragging) {
    // Another finger was lifted; the drag belongs to the active pointer and continues.
    if (_activePointer && *_activePointer != event.id) return;
    _activePointer.reset();
    _puzzlePieceScreenPosOffset = {0, 0};
    _isDraggingPiece = false;
    if (TriggerDropEvent && _puzzle) _puzzle->CheckPuzzlePiece(piece);
    return;
  }
  const bool isQuick = engine::GameTime() - _clickTimer < Settings::kPuzzlePieceClickTimeThreshold;
  const bool isNear = glm::distance(event.position, _clickPosition) < Settings::kPuzzlePieceClickDistanceThreshold;
  if (!isQuick || !isNear || !_puzzle) return;
  // The four directions go round: from 3, (3 + 1) % 4 leads back to 0.
  piece->RotateTo(static_cast<PuzzlePieceDirection>((static_cast<int>(piece->Direction) + 1) % 4));
  _puzzle->CheckPuzzlePiece(piece);
}

}  // namespace game
