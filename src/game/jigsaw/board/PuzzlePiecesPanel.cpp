/*
 * Runs the tray of loose pieces and follows each pointer that holds one. A press adds a record
 * with a hidden placeholder; a drag that leaves the tray moves the piece to the moving parent and
 * hands the pointer to the piece's interaction. From then on the piece's signals come back here,
 * to scale it, to show where it would land in the tray and, on release, to put it in the tray or
 * on the board. The records are keyed by pointer id, so several fingers can carry pieces at once.
 */
#include "game/jigsaw/board/PuzzlePiecesPanel.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/ui/ScreenQueries.h"
#include "game/jigsaw/board/Puzzle.h"
#include "game/jigsaw/board/PuzzlePanel.h"
#include "game/jigsaw/board/PuzzlePieceInteraction.h"

namespace game {

namespace {

/// A drag that runs this many times farther along the tray than across it, within about 22 degrees, scrolls it.
constexpr float kAlongTray = 2.5f;

}  // namespace

REGISTER_COMPONENT(PuzzlePiecesPanelPlaceholder);
REGISTER_COMPONENT(PuzzlePiecesPanel);

void PuzzlePiecesPanelPlaceholder::Describe(engine::Schema<PuzzlePiecesPanelPlaceholder>& /*schema*/) {}

void PuzzlePiecesPanelPlaceholder::SetSize(float size) { GetNode().SetSize({size, size}); }

void PuzzlePiecesPanelPlaceholder::SetActive(bool state) { GetNode().SetActive(state); }

void PuzzlePiecesPanel::Describe(engine::Schema<PuzzlePiecesPanel>& schema) {
  schema.Extends<MenuWidget>();
  schema.Field("piecesParent", &PuzzlePiecesPanel::_piecesParent).Required();
  schema.Field("trayArea", &PuzzlePiecesPanel::_trayArea);
  schema.Field("movingPiecesParent", &PuzzlePiecesPanel::_movingPiecesParent).Required();
  schema.Field("puzzlePanel", &PuzzlePiecesPanel::_puzzlePanel).Required();
  schema.Field("puzzle", &PuzzlePiecesPanel::_puzzle).Required();
  schema.Field("horizontal", &PuzzlePiecesPanel::_horizontal);
}

void PuzzlePiecesPanel::OnCreate() {
  MenuWidget::OnCreate();
  _movingPieces.clear();
  if (!_puzzle) return;
  _puzzle->OnPuzzlePieceCreated.Add(*this, [this](const engine::Ref<PuzzlePiece>& piece) { OnPieceCreated(piece); });
  _puzzle->OnPuzzleClearedValues.Add(*this, [this] { OnCleared(); });
}

// Only pieces whose state is None go into the tray. Their interactions are switched off so that a
// press reaches the tray, which has to tell scrolling from taking a piece out.
void PuzzlePiecesPanel::Initialize(const std::vector<engine::Ref<PuzzlePiece>>& pieces) {
  const auto started = std::chrono::steady_clock::now();
  GetNode().SetActive(false);
  for (const engine::Ref<PuzzlePiece>& piece : pieces) {
    if (!piece || piece->State != PuzzlePieceState::None) continue;
    piece->GetNode().SetParent(_piecesParent, engine::Keep::Local);
    if (const auto interaction = piece->GetNode().Get<PuzzlePieceInteraction>()) interaction->SetEnabled(false);
  }
  GetNode().SetActive(true);
  // The first piece's width stands for all of them and gives the placeholders their square size.
  if (!pieces.empty() && pieces.front()) _pieceSize = pieces.front()->GetNode().Size().x;
  const auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);
  engine::LogInfo("Puzzle pieces placement in pieces panel took {}ms", elapsed.count());
}

void PuzzlePiecesPanel::OnPieceCreated(const engine::Ref<PuzzlePiece>& piece) {
  const engine::Ref<PuzzlePieceInteraction> interaction = piece->GetNode().Get<PuzzlePieceInteraction>();
  if (!interaction) return;
  interaction->OnPiecePointerDown.Add(*this, [this](engine::PointerEvent& event, const engine::Ref<PuzzlePiece>& p) {
    // One record for each pointer: a second would leave its placeholder behind, as Release removes
    // only the first match.
    if (!RecordOf(event.id)) AddRecord(event, p, {0, 0});
  });
  interaction->OnPieceDrag.Add(*this, [this](engine::PointerEvent& event, const engine::Ref<PuzzlePiece>& p) {
    if (p->GetNode().Parent() != _movingPiecesParent) p->GetNode().SetParent(_movingPiecesParent, engine::Keep::World);
    MoveRecorded(event);
  });
  interaction->OnPiecePointerUp.Add(
      *this, [this](engine::PointerEvent& event, const engine::Ref<PuzzlePiece>&) { Release(event); });
  // Release calls CheckPuzzlePiece itself once the piece is under its new parent; left on, the
  // interaction would ask a second time after the same drag.
  interaction->TriggerDropEvent = false;
}

// The result points into the vector, so it must not be kept across an AddRecord or a Release. It
// is null for a pointer without a record.
PuzzlePiecesPanel::MovingPieceData* PuzzlePiecesPanel::RecordOf(int pointer) {
  const auto found = std::ranges::find(_movingPieces, pointer, &MovingPieceData::pointer);
  return found == _movingPieces.end() ? nullptr : &*found;
}

engine::Node& PuzzlePiecesPanel::TrayArea() const { return _trayArea ? *_trayArea : GetNode(); }

bool PuzzlePiecesPanel::TrayContains(engine::Vec2 screenPoint) const {
  return engine::ScreenRect(TrayArea()).Contains(screenPoint);
}

void PuzzlePiecesPanel::OnPointerDown(engine::PointerEvent& event) {
  for (const engine::Ref<PuzzlePiece>& piece : _piecesParent->GetAllInTree<PuzzlePiece>()) {
    const bool isMoving =
        std::ranges::any_of(_movingPieces, [&](const auto& record) { return record.puzzlePiece == piece; });
    // Pieces already held by another finger are passed over, and the first hit ends the search, so
    // a press takes one piece at most.
    if (isMoving || !engine::ScreenRect(piece->GetNode()).Contains(event.position)) continue;
    const engine::Vec2 pieceOnScreen = engine::LocalToScreen(piece->GetNode()) * engine::Vec2(0, 0);
    // Stores the distance from the piece's origin to the finger in screen units; Release subtracts
    // it to find where the piece itself was dropped.
    AddRecord(event, piece, event.position - pieceOnScreen);
    return;
  }
}

void PuzzlePiecesPanel::AddRecord(const engine::PointerEvent& event, engine::Ref<PuzzlePiece> piece,
                                  engine::Vec2 offset) {
  MovingPieceData record{.puzzlePieceScreenPosOffset = offset,
                         .puzzlePiece = piece,
                         .puzzlePieceInteraction = piece->GetNode().Get<PuzzlePieceInteraction>(),
                         .pointer = event.id,
                         .placeholder = MakePlaceholder()};
  // The placeholder exists from the press on, but takes up no slot until the piece is dragged over
  // the tray.
  record.placeholder->SetActive(false);
  _movingPieces.push_back(std::move(record));
}

engine::Ref<PuzzlePiecesPanelPlaceholder> PuzzlePiecesPanel::MakePlaceholder() {
  const engine::Ref<engine::Node> node = engine::Node::Create("placeholder", _piecesParent);
  node->SetScale({1, 1, 1});
  const engine::Ref<PuzzlePiecesPanelPlaceholder> placeholder = node->Add<PuzzlePiecesPanelPlaceholder>();
  placeholder->SetSize(_pieceSize);
  return placeholder;
}

bool PuzzlePiecesPanel::AcceptsDrag(const engine::PointerEvent& event) const {
  // A drag nearly along the tray scrolls it; any other takes the piece out.
  const engine::Vec2 way = glm::abs(event.position - event.pressPosition);
  // In a horizontal tray, a drag of (100, 41) gives 102.5 > 100 and takes the piece out, while
  // (100, 39) gives 97.5 and scrolls. Without any movement the comparison is 0 > 0, which is
  // false.
  const bool isAcross = _horizontal ? way.y * kAlongTray > way.x : way.x * kAlongTray > way.y;
  return isAcross && std::ranges::any_of(_movingPieces, [&](const auto& record) { return record.pointer == event.id; });
}

void PuzzlePiecesPanel::OnDrag(engine::PointerEvent& event) {
  MovingPieceData* record = RecordOf(event.id);
  // While the finger is still over the tray the piece stays in its slot; the handover happens at
  // the first drag event outside.
  if (!record || TrayContains(event.position)) return;
  engine::Node& piece = record->puzzlePiece->GetNode();
  piece.SetParent(_movingPiecesParent, engine::Keep::World);
  if (record->puzzlePieceInteraction) {
    // Comes before TakeOver, since the tray had switched the interaction off and it has to handle
    // the drag events from here on.
    record->puzzlePieceInteraction->SetEnabled(true);
    record->puzzlePieceInteraction->TakeOver(event);
  }
}

// The scale is changed only when the piece crosses the tray's edge, which `underPanel` remembers;
// the placeholder is updated at every drag event. Over the tray the piece has scale 1, and outside
// it takes the board panel's scale.
void PuzzlePiecesPanel::MoveRecorded(const engine::PointerEvent& event) {
  MovingPieceData* record = RecordOf(event.id);
  if (!record || !record->puzzlePieceInteraction || !record->puzzlePieceInteraction->IsDraggingPiece()) return;
  engine::Node& piece = record->puzzlePiece->GetNode();
  if (TrayContains(event.position)) {
    if (!record->underPanel) {
      piece.SetScale({1, 1, 1});
      record->underPanel = true;
    }
    PlacePlaceholder(*record);
  } else {
    if (record->underPanel) {
      piece.SetScale(_puzzlePanel->GetNode().Scale());
      record->underPanel = false;
    }
    record->placeholder->SetActive(false);
  }
}

// The placeholder takes the index of the child whose extent along the tray holds the piece's
// position. With children at 0 to 100, 100 to 200 and 200 to 300, a piece at 150 gives index 1.
// The bounds themselves are excluded, so at exactly 100, or beyond the last child, nothing matches
// and the placeholder stays where it was.
void PuzzlePiecesPanel::PlacePlaceholder(const MovingPieceData& record) {
  record.placeholder->SetActive(true);
  const engine::Vec3 piece = record.puzzlePiece->GetNode().WorldPosition();
  const std::vector<engine::Ref<engine::Node>> children = _piecesParent->Children();
  for (int i = 0; i < static_cast<int>(children.size()); ++i) {
    const engine::Rect bounds = children[i]->WorldRect();
    const bool inside = _horizontal ? bounds.min.x < piece.x && piece.x < bounds.max.x
                                    : bounds.min.y < piece.y && piece.y < bounds.max.y;
    if (!inside) continue;
    record.placeholder->GetNode().SetSiblingIndex(i);
    return;
  }
}

void PuzzlePiecesPanel::Release(const engine::PointerEvent& event) {
  // The iterator is needed for the erase, which is why RecordOf is not used.
  const auto found = std::ranges::find(_movingPieces, event.id, &MovingPieceData::pointer);
  if (found == _movingPieces.end()) return;
  // Taken out before anything happens: the snap below may finish the puzzle and clear the board, and the tray.
  const MovingPieceData record = *found;
  _movingPieces.erase(found);
  const engine::Ref<PuzzlePiece> piece = record.puzzlePiece;
  // A press that never became a drag skips this block and only has its placeholder removed.
  if (piece && record.puzzlePieceInteraction && record.puzzlePieceInteraction->IsDraggingPiece()) {
    const engine::Vec2 grab = event.position - record.puzzlePieceScreenPosOffset;
    const bool overBoardPanel = engine::ScreenRect(_puzzlePanel->GetNode()).Contains(grab);
    engine::Node& node = piece->GetNode();
    // The tray wins where it overlaps the board panel, and a drop outside both also sends the
    // piece back to the tray.
    if (TrayContains(grab) || !overBoardPanel) {
      node.SetParent(_piecesParent, engine::Keep::Local);
      // The piece takes the placeholder's slot, so the index has to be read before the placeholder
      // is destroyed below.
      if (record.placeholder) node.SetSiblingIndex(record.placeholder->GetNode().SiblingIndex());
      record.puzzlePieceInteraction->SetEnabled(false);
      piece->State = PuzzlePieceState::None;
      node.SetScale({1, 1, 1});
    } else {
      node.SetParent(_puzzle->GetNode(), engine::Keep::World);
      // Set before the check: a snap sets the state to Board, which a later assignment here would
      // overwrite.
      piece->State = PuzzlePieceState::Overlay;
      node.SetScale({1, 1, 1});
      _puzzle->CheckPuzzlePiece(piece);
    }
    // Sent for either outcome of a drag, whether the piece went to the tray or to the board.
    OnPieceDropped.Emit();
  }
  if (record.placeholder) engine::Destroy(record.placeholder->GetNode());
}

// Once the records are gone, a finger that is still down finds none in Release, which then returns
// without touching the cleared pieces.
void PuzzlePiecesPanel::OnCleared() {
  for (const MovingPieceData& record : _movingPieces) {
    if (record.placeholder) engine::Destroy(record.placeholder->GetNode());
  }
  _movingPieces.clear();
}

}  // namespace game
