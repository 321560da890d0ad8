#pragma once

#include <memory>
#include <vector>

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "game/jigsaw/board/TouchControls.h"

namespace engine {
class ScrollView;
}

namespace game {

class Puzzle;
class PuzzlePiece;
class PuzzlePieceInteraction;

/// Whether the board panel's own gestures are on: its touch actions and its scroll view, off while a piece is
/// dragged, so that the panel does not pan under the finger that moves it.
class PuzzlePanelInteraction : public engine::Component {
 public:
  static void Describe(engine::Schema<PuzzlePanelInteraction>& schema);

  void SetState(bool state);
  bool State() const { return _state; }
  const game::TouchControls& TouchControls() const { return *_touchControls; }

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::ScrollView> _scrollView;
  std::unique_ptr<game::TouchControls> _touchControls;
  bool _state = true;
};

/// The board's panel inside its scroll view: it sizes itself to the board with a margin, fits that to the view in its
/// tighter direction and shows it up to 1.44 times larger, to be panned, but never so large that the board itself
/// leaves the view.
class PuzzlePanel : public engine::Component {
 public:
  static void Describe(engine::Schema<PuzzlePanel>& schema);

  /// The panel's size and scale for a board of that size, with pieces of that size, in a view of that size.
  struct Fit {
    engine::Vec2 size;
    float scale;
  };
  static Fit FitBoard(engine::Vec2 board, engine::Vec2 piece, float extraPadding, engine::Vec2 view,
                      engine::Vec2 parent);

  const engine::Ref<game::Puzzle>& Puzzle() const { return _puzzle; }

 protected:
  void OnCreate() override;

 private:
  void OnSizeUpdated();
  void OnInitialized();
  void OnPieceCreated(const engine::Ref<PuzzlePiece>& piece);
  void OnPieceReleased();

  float _extraPadding = 1;
  bool _disableWhenDraggingMultiplePieces = true;
  engine::Ref<game::Puzzle> _puzzle;
  engine::Ref<engine::ScrollView> _scrollRect;
  engine::Ref<PuzzlePanelInteraction> _puzzlePanelInteraction;
  std::vector<engine::Ref<PuzzlePieceInteraction>> _puzzlePieceInteractions;
};

}  // namespace game
