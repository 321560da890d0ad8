#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "game/jigsaw/api/JigsawRecords.h"
#include "game/jigsaw/board/JigsawSaveService.h"
#include "game/jigsaw/board/MaskAtlasLayout.h"
#include "game/jigsaw/board/PuzzleData.h"
#include "game/jigsaw/board/PuzzlePiece.h"

namespace engine {
class DrawList;
class Template;
}  // namespace engine

namespace game {

/// One jigsaw board: the rectangle where the picture is put together, the pieces dealt onto it with their masks, and
/// the rule that snaps a dropped piece into its cell. Cell (c, r) lies at `PuzzleBoardWorldRect`'s lower left plus c
/// and r times `PuzzlePieceWorldSize`; row 0 is at the bottom.
class Puzzle : public engine::Component {
 public:
  static void Describe(engine::Schema<Puzzle>& schema);

  /// Clears an active board, or a generation still running, first. `COMPLETE` deals no pieces.
  void Initialize(const PuzzleDataPackage& package, ContinueJigsawType loadType, std::optional<SavedGameData> saved,
                  float puzzlePieceSize);
  /// Snaps a dropped or clicked piece into its cell when it lies within half a cell of it, turned up.
  void CheckPuzzlePiece(engine::Ref<PuzzlePiece> piece);
  void Clear();
  void RemovePieces() { Clear(); }
  /// The board's pieces as a save would keep them, in board coordinates.
  SavedGameData MakeSave() const;

  bool IsActive() const { return _isActive; }
  /// True from `Initialize` until the pieces are dealt.
  bool IsGenerating() const { return _isGenerating; }
  bool StartAssembled() const { return _startAssembled; }
  const std::shared_ptr<engine::Sprite>& PuzzleTexture() const { return _puzzleTexture; }
  const std::vector<engine::Ref<PuzzlePiece>>& PuzzlePieces() const { return _puzzlePieces; }
  const std::shared_ptr<game::PuzzleData>& PuzzleData() const { return _puzzleData; }
  engine::Vec2 PuzzlePieceWorldSize() const { return _pieceWorldSize; }
  engine::Vec2 HalfPuzzlePieceWorldSize() const { return _pieceWorldSize / 2.f; }
  engine::Vec2 PuzzlePieceRectSize() const { return _pieceRectSize; }
  const engine::Rect& PuzzleBoardWorldRect() const { return _boardWorldRect; }
  const PieceRect& PuzzleTextureRect() const { return _textureRect; }
  const MaskMaterialHelper& MaskLayout() const { return _maskMaterialHelper; }
  /// One cell in the board's units: `size` high, with the picture's proportions over the whole board.
  static engine::Vec2 CalculatePieceRectSize(int rows, int columns, engine::Vec2 picturePixels, float size);
  /// The world point of a local point of the board's own rectangle, and back.
  engine::Vec3 ToWorld(engine::Vec2 local) const;

  bool PiecesRotationEnabled = false;
  bool FreeSnapEnabled = true;
  bool ShuffleOnInitialized = true;

  engine::Signal<> OnPuzzleSizeUpdated;
  engine::Signal<engine::Ref<PuzzlePiece>> OnPuzzlePieceCreated;
  /// Tells whether the board had been initialized before.
  engine::Signal<bool> OnPuzzleInitialized;
  engine::Signal<> OnPuzzleClearedValues;

 protected:
  void OnCreate() override;
  void OnFixedStep() override;
  void OnDisable() override;

 private:
  struct Generation;

  engine::Routine JobToPuzzleRoutine(std::shared_ptr<Generation> generation);
  /// The lists that draw the mask tiles, one a tile.
  std::vector<engine::DrawList> GenerateMaskFromMesh(const PuzzleMeshDataJob& job);
  void DrawMask(const engine::DrawList& tile);
  void GeneratePuzzlePieces(const PuzzleMeshDataJob& job);
  void ApplySavedGameData();
  engine::Routine CirclePiecesAnimationRoutine(engine::Vec2 atLocation, std::vector<engine::Ref<PuzzlePiece>> toCheck);
  void ViewRectUpdated();
  void CancelGeneration();

  // Authored.
  bool _startAssembled = false;
  std::shared_ptr<engine::Template> _puzzlePieceTemplate;
  engine::Ref<engine::Node> _controlContainer;

  // The puzzle on the board.
  std::optional<SavedGameData> _savedGameData;
  bool _isActive = false;
  bool _initialized = false;
  bool _isGenerating = false;
  std::shared_ptr<engine::Sprite> _puzzleTexture;
  std::shared_ptr<game::PuzzleData> _puzzleData;
  std::vector<engine::Ref<PuzzlePiece>> _allPuzzlePieces;
  std::vector<engine::Ref<PuzzlePiece>> _puzzlePieces;
  std::shared_ptr<Generation> _generation;

  // The view.
  float _previousScale = 1;
  engine::Vec3 _previousPosition{0};
  engine::Vec2 _pieceWorldSize{0};
  engine::Vec2 _pieceRectSize{0};
  engine::Rect _boardWorldRect;
  PieceRect _textureRect{0, 0, 1, 1};

  // The masks.
  MaskMaterialHelper _maskMaterialHelper;
  std::vector<PieceMaterial> _puzzlePieceMaterials;
};

}  // namespace game
