#pragma once

#include <optional>

#include "engine/base/Signal.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace game {

class Puzzle;
class PuzzlePiece;

/// A piece under the finger: the press, the drag that moves it within its bounds, and the release that asks the board
/// whether it snaps. A quick short tap is a click, which turns the piece where the board lets pieces turn. One finger
/// at a time: a second one that tries to drag the piece loses it.
///
/// Switched off, it leaves the piece's gestures to what lies above it: the tray does so for the pieces it holds.
class PuzzlePieceInteraction : public engine::Component, public engine::PressListener, public engine::DragListener {
 public:
  using PieceEvent = engine::Signal<engine::PointerEvent&, engine::Ref<PuzzlePiece>>;

  static void Describe(engine::Schema<PuzzlePieceInteraction>& schema);

  void OnPointerDown(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;

  /// Makes this the piece that the pointer drags, as when a drag that began elsewhere is handed to it.
  void TakeOver(engine::PointerEvent& event);

  const engine::Ref<PuzzlePiece>& Piece() const { return _piece; }
  bool IsDraggingPiece() const { return _isDraggingPiece; }
  /// Off, the piece leaves the question of a snap after a drag to whoever listens.
  bool TriggerDropEvent = true;

  PieceEvent OnPiecePointerDown;
  PieceEvent OnPieceDrag;
  PieceEvent OnPiecePointerUp;

 protected:
  void OnCreate() override;

 private:
  engine::Vec2 WorldPoint(engine::Vec2 screenPoint) const;

  engine::Ref<PuzzlePiece> _piece;
  engine::Ref<game::Puzzle> _puzzle;
  double _clickTimer = -1;
  engine::Vec2 _clickPosition{0};
  std::optional<int> _activePointer;
  engine::Vec2 _puzzlePieceScreenPosOffset{0};
  bool _isDraggingPiece = false;
};

}  // namespace game
