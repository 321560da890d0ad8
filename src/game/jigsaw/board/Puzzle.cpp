/*
 * Takes a board from a cut and a picture to dealt pieces, then handles snapping, saving and
 * clearing. Initialize sizes the board and starts one worker item a piece; JobToPuzzleRoutine
 * polls them frame by frame, draws the masks, deals the pieces and applies a save before the board
 * becomes active. The shared _generation pointer joins the two: after waiting, the routine
 * compares it with its own and stops if they differ. ViewRectUpdated supplies the world-space
 * cells, so it has to run before pieces are placed or checked. Piece nodes survive Clear and serve
 * the next board.
 */
#include "game/jigsaw/board/Puzzle.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/async/Background.h"
#include "engine/base/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/jigsaw/board/BoardRules.h"
#include "game/jigsaw/board/PuzzleSettingsConstants.h"

namespace game {

REGISTER_COMPONENT(Puzzle);

/// The piece shapes of one puzzle, worked out on worker threads, one work item a piece. Each item writes only its own
/// piece's slots of the job, and owns the job with the others, so an abandoned generation ends harmlessly.
struct Puzzle::Generation {
  std::shared_ptr<PuzzleMeshDataJob> job;
  std::vector<engine::Task<>> items;

  bool IsComplete() const {
    return std::ranges::all_of(items, [](const engine::Task<>& item) { return item.IsDone(); });
  }
};

void Puzzle::Describe(engine::Schema<Puzzle>& schema) {
  schema.Field("startAssembled", &Puzzle::_startAssembled);
  schema.Field("puzzlePieceTemplate", &Puzzle::_puzzlePieceTemplate).Required();
  schema.Field("controlContainer", &Puzzle::_controlContainer);
}

void Puzzle::OnCreate() {
  // OnFixedStep compares against these, and redoes the world rectangle only after a change.
  _previousScale = GetNode().WorldScale().x;
  _previousPosition = GetNode().WorldPosition();
  _maskMaterialHelper = {};
  _puzzlePieceMaterials.clear();
}

void Puzzle::OnDisable() { CancelGeneration(); }

// The width is chosen so that columns times width over rows times height equals the picture's
// proportions. A 1200 by 600 picture in 4 rows and 6 columns with size 100 gives cells 133.3 wide,
// and a board of 800 by 400.
engine::Vec2 Puzzle::CalculatePieceRectSize(int rows, int columns, engine::Vec2 picturePixels, float size) {
  return {picturePixels.x / picturePixels.y * size * static_cast<float>(rows) / static_cast<float>(columns), size};
}

void Puzzle::Initialize(const PuzzleDataPackage& package, ContinueJigsawType loadType,
                        std::optional<SavedGameData> saved, float puzzlePieceSize) {
  // Checked before anything is cleared, so a package without a cut or picture throws and leaves
  // the present board as it was.
  if (!package.puzzleData || !package.puzzleTexture) throw std::invalid_argument("a puzzle needs a cut and a picture");
  if (_isActive || _isGenerating) Clear();
  _savedGameData = std::move(saved);
  _puzzleTexture = package.puzzleTexture;
  _puzzleData = package.puzzleData;
  _pieceRectSize =
      CalculatePieceRectSize(_puzzleData->rows, _puzzleData->columns, _puzzleTexture->Size(), puzzlePieceSize);
  _textureRect = {0, 0, 1, 1};
  GetNode().SetSize(_pieceRectSize * engine::Vec2(_puzzleData->columns, _puzzleData->rows));
  OnPuzzleSizeUpdated.Emit();
  // Called directly because OnFixedStep watches scale and position, not the node's size. It needs
  // the new _puzzleData for the size of a cell.
  ViewRectUpdated();

  if (loadType == ContinueJigsawType::COMPLETE) {
    // Sent before the flag is set, so the first listener call gets false and later ones true.
    // IsActive still answers false while the listeners run.
    OnPuzzleInitialized.Emit(_initialized);
    _isActive = true;
    _initialized = true;
    return;
  }
  auto generation = std::make_shared<Generation>();
  generation->job = std::make_shared<PuzzleMeshDataJob>(*_puzzleData, Settings::kPuzzlePiecePaddingSize,
                                                        _pieceRectSize.x / _pieceRectSize.y, Settings::kPointsPerEdge);
  for (int i = 0; i < generation->job->PolygonCount(); ++i) {
    // The lambda holds the job by shared pointer, so the job outlives a cancelled generation until
    // its last item is done.
    generation->items.push_back(engine::RunInBackground([job = generation->job, i] { job->Execute(i); }));
  }
  _generation = generation;
  _isGenerating = true;
  JobToPuzzleRoutine(std::move(generation));
}

// Does not stop the workers. Dropping the pointer is what tells JobToPuzzleRoutine, at its next
// comparison, that its result is no longer wanted.
void Puzzle::CancelGeneration() {
  _generation.reset();
  _isGenerating = false;
}

// The generation is taken by value, since the routine's own copy must last across the waits and
// stay comparable after _generation has changed.
engine::Routine Puzzle::JobToPuzzleRoutine(std::shared_ptr<Generation> generation) {
  while (!generation->IsComplete()) co_await engine::NextFrame();
  if (_generation != generation) co_return;                           // A later puzzle or a clear took over.
  for (const engine::Task<>& item : generation->items) item.Value();  // A failed item ends the deal here, logged.

  // A tile a frame, and the pieces in the frame after the last, so that no frame of the deal waits for every mask.
  const std::vector<engine::DrawList> masks = GenerateMaskFromMesh(*generation->job);
  for (const engine::DrawList& tile : masks) {
    DrawMask(tile);
    co_await engine::NextFrame();
    // The board may have been cleared or started anew during the wait, which would leave this
    // job's pieces on the wrong board.
    if (_generation != generation) co_return;
  }
  GeneratePuzzlePieces(*generation->job);
  if (ShuffleOnInitialized) {
    engine::Random& random = engine::Get<engine::Random>();
    // Each index gets a random key and the pairs are sorted: keys 0.7, 0.2 and 0.5 deal the pieces
    // in the order 1, 2, 0. Equal keys fall back on the index.
    std::vector<std::pair<float, size_t>> keyed;
    for (size_t i = 0; i < _puzzlePieces.size(); ++i) keyed.emplace_back(random.Float(0, 1), i);
    std::ranges::sort(keyed);
    // A copy, because the loop below overwrites the list it would otherwise read from.
    const std::vector<engine::Ref<PuzzlePiece>> dealt = _puzzlePieces;
    for (size_t i = 0; i < keyed.size(); ++i) _puzzlePieces[i] = dealt[keyed[i].second];
  }
  // The save goes before the random turns: a restored loose or snapped piece no longer has the
  // state None, and so keeps its saved direction.
  if (_savedGameData) ApplySavedGameData();
  if (PiecesRotationEnabled) {
    engine::Random& random = engine::Get<engine::Random>();
    for (const engine::Ref<PuzzlePiece>& piece : _puzzlePieces) {
      if (piece->State == PuzzlePieceState::None) piece->RotateTo(static_cast<PuzzlePieceDirection>(random.Int(0, 4)));
    }
  }
  _generation.reset();
  _isGenerating = false;
  OnPuzzleInitialized.Emit(_initialized);
  _isActive = true;
  _initialized = true;
}

// Grows the pool of pieces only when this cut needs more than any before it. After a board of 100
// pieces, one of 24 takes the first 24 and instantiates none.
void Puzzle::GeneratePuzzlePieces(const PuzzleMeshDataJob& job) {
  const auto count = static_cast<size_t>(job.PolygonCount());
  const size_t existing = _allPuzzlePieces.size();
  while (_allPuzzlePieces.size() < count) {
    const engine::Ref<engine::Node> node = engine::Instantiate(_puzzlePieceTemplate, GetNode());
    const engine::Ref<PuzzlePiece> piece = node->Get<PuzzlePiece>();
    if (!piece) throw std::logic_error("the piece template has no PuzzlePiece");
    _allPuzzlePieces.push_back(piece);
  }
  _puzzlePieces.assign(_allPuzzlePieces.begin(), _allPuzzlePieces.begin() + static_cast<std::ptrdiff_t>(count));

  const int columns = _puzzleData->columns;
  for (int i = 0; i < static_cast<int>(count); ++i) {
    // The same numbering as the polygons: with 6 columns, piece 14 is column 2 of row 2.
    const glm::ivec2 cell(i % columns, i / columns);
    const engine::Ref<PuzzlePiece>& piece = _puzzlePieces[i];
    piece->GetNode().SetActive(true);
    piece->State = PuzzlePieceState::None;
    piece->SetMaterial(_puzzlePieceMaterials.at(_maskMaterialHelper.TileIndex(_maskMaterialHelper.TileOfCell(cell))));
    const PieceRect t = job.GetTextureRect(i);
    const PieceRect& T = _textureRect;
    piece->ConfigureTexture(_puzzleTexture,
                            {T.x + t.x * T.width, T.y + t.y * T.height, t.width * T.width, t.height * T.height},
                            _maskMaterialHelper.RectInTile(cell, job.GetMaskRect(i)));
    piece->UpdatePivotPoint(job.GetPolygonAnchorMin(i), job.GetPolygonAnchorMax(i));
    piece->SetPolygonData(_puzzleData->polygons.at(i));
    piece->SetSize(_pieceRectSize);
    piece->SetPuzzleObject(this);
    if (_startAssembled) {
      // Half a cell plus whole cells from the lower left corner: with cells 2 by 1 and the corner
      // at the origin, cell (3, 2) is centred on (7, 4.5).
      const engine::Vec2 centre =
          _boardWorldRect.min + HalfPuzzlePieceWorldSize() + _pieceWorldSize * engine::Vec2(cell);
      piece->GetNode().SetWorldPosition({centre, GetNode().WorldPosition().z});
    }
  }
  // Listeners hear of newly made pieces only, once they are configured; a board dealt wholly from
  // the pool sends nothing.
  for (size_t i = existing; i < count; ++i) OnPuzzlePieceCreated.Emit(_puzzlePieces[i]);
}

// Entries find their pieces by cell, so the shuffle before this does not matter. An entry whose
// cell is not in this cut is logged and skipped, and the rest still apply.
void Puzzle::ApplySavedGameData() {
  for (const PuzzlePieceSaveData& entry : _savedGameData->data.value_or(std::vector<PuzzlePieceSaveData>{})) {
    const glm::ivec2 cell(entry.boardLocation.x, entry.boardLocation.y);
    const auto found = std::ranges::find_if(
        _puzzlePieces, [&](const engine::Ref<PuzzlePiece>& piece) { return piece->Polygon().location == cell; });
    if (found == _puzzlePieces.end()) {
      engine::LogError("Fake save file located, please clear it {}", _savedGameData->puzzleId);
      continue;
    }
    const engine::Ref<PuzzlePiece> piece = *found;
    piece->RotateTo(entry.direction);
    if (entry.state == PuzzlePieceState::Overlay) {
      piece->State = PuzzlePieceState::Overlay;
      // Saved positions are in the board's units, which are the piece's local ones as long as the
      // board is its parent.
      piece->GetNode().SetLocalPosition({entry.position.x, entry.position.y, 0});
    } else if (entry.state == PuzzlePieceState::Board) {
      piece->SnapToBoard(PuzzlePieceEventOrigin::SaveFile);
    }
  }
}

engine::Vec3 Puzzle::ToWorld(engine::Vec2 local) const {
  return {GetNode().ToWorld() * local, GetNode().WorldPosition().z};
}

namespace {

/// A world point in the board's own units, from its pivot.
engine::Vec2 BoardLocal(const engine::Node& board, engine::Vec3 world) {
  // A board scaled to zero has no inverse, and then each point maps to the pivot.
  const std::optional<engine::Affine> toLocal = board.ToWorld().Inverse();
  return toLocal ? *toLocal * engine::Vec2(world) : engine::Vec2(0);
}

}  // namespace

void Puzzle::CheckPuzzlePiece(engine::Ref<PuzzlePiece> piece) {
  if (!piece || !_puzzleData) return;
  const engine::Node& node = piece->GetNode();
  // For an upright piece this corner is the lower left of its cell, which NearestCell measures
  // from the board's own corner. A turned piece has it elsewhere, but the direction test below
  // rejects that piece anyway.
  const engine::Vec2 lowerLeft = node.ToWorld() * node.LocalRect().min;
  const glm::ivec2 cell = NearestCell(lowerLeft, _boardWorldRect.min, _pieceWorldSize);
  if (piece->Direction != PuzzlePieceDirection::Up || cell != piece->Polygon().location || !FreeSnapEnabled) return;
  piece->SnapToBoard(PuzzlePieceEventOrigin::Player);
  if (!_isActive) return;  // The snap finished the puzzle, and the board is clear.
  std::vector<engine::Ref<PuzzlePiece>> placed;
  for (const engine::Ref<PuzzlePiece>& other : _puzzlePieces) {
    if (other->State == PuzzlePieceState::Board) placed.push_back(other);
  }
  CirclePiecesAnimationRoutine(BoardLocal(GetNode(), piece->GetNode().WorldPosition()), std::move(placed));
}

engine::Routine Puzzle::CirclePiecesAnimationRoutine(engine::Vec2 atLocation,
                                                     std::vector<engine::Ref<PuzzlePiece>> toCheck) {
  std::vector<SnapRipple::Target> targets;
  for (size_t i = 0; i < toCheck.size(); ++i) {
    // The target's number is the index into toCheck, which is how the ripple's answers find their
    // piece again; the list must keep its order.
    targets.push_back({static_cast<int>(i), BoardLocal(GetNode(), toCheck[i]->GetNode().WorldPosition())});
  }
  SnapRipple ripple(atLocation, std::move(targets), std::max(_pieceRectSize.x, _pieceRectSize.y),
                    Settings::kRippleReachInCells, Settings::kRippleCellsPerSecond);
  while (!ripple.IsOver()) {
    for (const int passed : ripple.Step(engine::DeltaTime())) {
      const engine::Ref<PuzzlePiece>& piece = toCheck.at(passed);
      // The ripple runs over many frames, so the reference is tested again before use.
      if (!piece) continue;
      for (const engine::Ref<PuzzlePieceAnimation>& animation : piece->GetNode().GetAllInTree<PuzzlePieceAnimation>()) {
        animation->PlayAnimations();
      }
    }
    co_await engine::NextFrame();
  }
}

void Puzzle::OnFixedStep() {
  const float scale = GetNode().WorldScale().x;
  const engine::Vec3 position = GetNode().WorldPosition();
  const engine::Vec3 moved = position - _previousPosition;
  constexpr float kLeastMove = 1e-5f;
  // Squared lengths spare a root. The move is measured from the last accepted position, so slow
  // drift adds up: steps of 4e-6 pass the limit on the third.
  if (scale == _previousScale && glm::dot(moved, moved) < kLeastMove * kLeastMove) return;
  _previousScale = scale;
  _previousPosition = position;
  ViewRectUpdated();
}

void Puzzle::ViewRectUpdated() {
  const engine::Node& node = GetNode();
  const engine::Rect local = node.LocalRect();
  const engine::Vec2 lowerLeft = node.ToWorld() * local.min;
  const engine::Vec2 upperRight = node.ToWorld() * local.max;
  _boardWorldRect = {lowerLeft, upperRight};
  if (_controlContainer) {
    _controlContainer->SetWorldPosition({node.ToWorld() * engine::Vec2(local.min.x, local.max.y), 0});
  }
  if (_puzzleData) {
    // The world rectangle shared out among the cells: 8 by 4 with 4 columns and 2 rows gives 2 by
    // 2. Without a puzzle the old size stays.
    _pieceWorldSize = (upperRight - lowerLeft) / engine::Vec2(_puzzleData->columns, _puzzleData->rows);
  }
}

// Puts the pieces back under the board and hides them, but keeps them listed for reuse.
// _initialized stays true, so the next OnPuzzleInitialized reports an earlier board.
void Puzzle::Clear() {
  _puzzlePieceMaterials.clear();
  // Loops over a copy, so changes to _puzzlePieces during the resets cannot upset the iteration.
  for (const engine::Ref<PuzzlePiece>& piece : std::vector(_puzzlePieces)) {
    if (!piece) continue;
    piece->ResetToDefault();
    engine::Node& node = piece->GetNode();
    // A piece may sit in another layer, as in mid-drag, and has to return to the board before it
    // is dealt again.
    node.SetParent(GetNode(), engine::Keep::Local);
    node.MoveToFront();
    node.SetScale({1, 1, 1});
    node.SetActive(false);
  }
  engine::StopRoutines(*this);
  CancelGeneration();
  _isActive = false;
  OnPuzzleClearedValues.Emit();
}

SavedGameData Puzzle::MakeSave() const {
  SavedGameData save{.puzzleId = _puzzleData ? _puzzleData->puzzleId : "", .data = std::vector<PuzzlePieceSaveData>{}};
  for (const engine::Ref<PuzzlePiece>& piece : _puzzlePieces) {
    // Pieces in the state None get no entry, and ApplySavedGameData leaves a piece without one as
    // it was dealt.
    if (!piece || piece->State == PuzzlePieceState::None) continue;
    // In board units whichever layer holds the piece now, so that a piece caught in mid-drag comes back where it was.
    const engine::Vec2 position = BoardLocal(GetNode(), piece->GetNode().WorldPosition());
    save.data->push_back({.position = {position.x, position.y},
                          .boardLocation = {piece->Polygon().location.x, piece->Polygon().location.y},
                          .state = piece->State,
                          .direction = piece->Direction});
  }
  return save;
}

}  // namespace game
