/*
 * Sizes the board's panel within its scroll view and switches the panel's own gestures off while
 * pieces are dragged. The puzzle's signals drive it: a new size leads through FitBoard to the
 * node's size and scale, and a finished set-up turns scrolling on and gathers the pieces'
 * interactions. A created piece gets listeners whose first drag turns the panel's gestures off and
 * whose release may turn them on again.
 */
#include "game/jigsaw/board/PuzzlePanel.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"
#include "game/jigsaw/board/Puzzle.h"
#include "game/jigsaw/board/PuzzlePieceInteraction.h"

namespace game {
namespace {

/// How much larger than the fitted board the panel shows it, as far as the board stays in view.
constexpr float kEnlargement = 1.44f;
/// The room kept around the board when the enlargement would push it out of view, in pieces on each side: the frame
/// shows, and a piece can be dropped on the outer cells without the view moving.
constexpr float kMarginInPieces = 0.25f;

}  // namespace

REGISTER_COMPONENT(PuzzlePanelInteraction);
REGISTER_COMPONENT(PuzzlePanel);

void PuzzlePanelInteraction::Describe(engine::Schema<PuzzlePanelInteraction>& schema) {
  schema.Field("scrollView", &PuzzlePanelInteraction::_scrollView);
}

void PuzzlePanelInteraction::OnCreate() {
  _touchControls = std::make_unique<game::TouchControls>();
  _touchControls->Enable();
}

// Touches are passed on only while the state is on, so a drag that calls SetState(false) also
// stops the touch controls from being fed.
void PuzzlePanelInteraction::OnFrame() {
  if (_state && _touchControls) _touchControls->Update(engine::Get<engine::Input>().Touches());
}

void PuzzlePanelInteraction::OnDestroy() {
  if (_touchControls) _touchControls->Dispose();
}

// On a disabled component the call is dropped whole: `_state` keeps its old value too, so State()
// still tells what was last applied.
void PuzzlePanelInteraction::SetState(bool state) {
  if (!IsEnabled()) return;
  if (_touchControls) state ? _touchControls->Enable() : _touchControls->Disable();
  _state = state;
  if (_scrollView) _scrollView->SetEnabled(state);
}

void PuzzlePanel::Describe(engine::Schema<PuzzlePanel>& schema) {
  schema.Field("extraPadding", &PuzzlePanel::_extraPadding);
  schema.Field("disableWhenDraggingMultiplePieces", &PuzzlePanel::_disableWhenDraggingMultiplePieces);
  schema.Field("puzzle", &PuzzlePanel::_puzzle).Required();
}

// The tighter direction sets the fitted scale, and the other side is stretched to fill the parent
// at that scale. A 400x300 board with 100x100 pieces and padding 1 becomes 500x400; in an 800x400
// view and parent the height is tighter, so fitted is 1 and the size 800x400. The framed board is
// 450x350, which allows min(1.78, 1.14), so the scale is 1.14 and not 1.44. The sizes are divisors
// and must be above zero.
PuzzlePanel::Fit PuzzlePanel::FitBoard(engine::Vec2 board, engine::Vec2 piece, float extraPadding, engine::Vec2 view,
                                       engine::Vec2 parent) {
  const float pad = extraPadding * std::max(piece.x, piece.y);
  engine::Vec2 size = board + pad;
  float fitted = 1;
  if (size.x / size.y > view.x / view.y) {
    fitted = view.x / size.x;
    size.y = parent.y / fitted;
  } else {
    fitted = view.y / size.y;
    size.x = parent.x / fitted;
  }
  const engine::Vec2 framed = board + 2 * kMarginInPieces * std::max(piece.x, piece.y);
  const float inView = std::min(view.x / framed.x, view.y / framed.y);
  return {size, std::min(kEnlargement * fitted, inView)};
}

void PuzzlePanel::OnCreate() {
  _scrollRect = GetNode().GetInParents<engine::ScrollView>();
  _puzzlePanelInteraction = GetNode().Get<PuzzlePanelInteraction>();
  if (!_puzzle) return;
  _puzzle->OnPuzzleSizeUpdated.Add(*this, [this] { OnSizeUpdated(); });
  _puzzle->OnPuzzleInitialized.Add(*this, [this](bool) { OnInitialized(); });
  _puzzle->OnPuzzlePieceCreated.Add(*this, [this](const engine::Ref<PuzzlePiece>& piece) { OnPieceCreated(piece); });
}

void PuzzlePanel::OnSizeUpdated() {
  const engine::Ref<engine::Node> parent = GetNode().Parent();
  if (!_scrollRect || !parent) return;
  const Fit fit = FitBoard(_puzzle->GetNode().Size(), _puzzle->PuzzlePieceRectSize(), _extraPadding,
                           _scrollRect->GetNode().Size(), parent->Size());
  GetNode().SetSize(fit.size);
  GetNode().SetOffset({0, 0});
  GetNode().SetScale({fit.scale, fit.scale, 1});
}

void PuzzlePanel::OnInitialized() {
  if (_scrollRect) _scrollRect->SetEnabled(true);
  if (_puzzlePanelInteraction) _puzzlePanelInteraction->SetState(true);
  // Rebuilt for each board, since OnPieceReleased counts over this list. A piece without an
  // interaction leaves an empty entry, which the count passes over.
  _puzzlePieceInteractions.clear();
  for (const engine::Ref<PuzzlePiece>& piece : _puzzle->PuzzlePieces()) {
    _puzzlePieceInteractions.push_back(piece->GetNode().Get<PuzzlePieceInteraction>());
  }
}

void PuzzlePanel::OnPieceCreated(const engine::Ref<PuzzlePiece>& piece) {
  const engine::Ref<PuzzlePieceInteraction> interaction = piece->GetNode().Get<PuzzlePieceInteraction>();
  if (!interaction || !_disableWhenDraggingMultiplePieces) return;
  interaction->OnPieceDrag.Add(*this, [this](engine::PointerEvent&, const engine::Ref<PuzzlePiece>&) {
    // Drag events keep coming while the finger moves; the check on State() lets only the first one
    // switch the gestures off.
    if (_puzzlePanelInteraction && _puzzlePanelInteraction->State()) _puzzlePanelInteraction->SetState(false);
  });
  interaction->OnPiecePointerUp.Add(
      *this, [this](engine::PointerEvent&, const engine::Ref<PuzzlePiece>&) { OnPieceReleased(); });
}

void PuzzlePanel::OnPieceReleased() {
  // A piece tells of its release before it stops dragging, so the last one released counts itself.
  const auto dragging = std::ranges::count_if(
      _puzzlePieceInteractions, [](const auto& interaction) { return interaction && interaction->IsDraggingPiece(); });
  // With two pieces dragged, the first release counts 2 and leaves the gestures off, and the
  // second counts 1 and turns them on. A tap with nothing dragged counts 0 and changes nothing.
  if (dragging == 1 && _puzzlePanelInteraction) _puzzlePanelInteraction->SetState(true);
}

}  // namespace game
