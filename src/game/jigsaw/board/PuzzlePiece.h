#pragma once

#include <memory>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/ui/Graphic.h"
#include "game/jigsaw/board/PieceStates.h"
#include "game/jigsaw/board/PuzzleGeometry.h"
#include "game/jigsaw/board/PuzzleMeshDataJob.h"

namespace engine {
class Sprite;
class TargetTexture;
}  // namespace engine

namespace game {

class Puzzle;
class TweenBase;

/// What the pieces of one mask tile are drawn with: the tile, and the strength of their outline's highlight.
struct PieceMaterial {
  std::shared_ptr<engine::TargetTexture> mask;
  float effectSize = 0;
  engine::Vec4 effectStrength{0};
};

/// Draws a piece: its part of the picture, cut to its outline by the mask, in one pass of the GPU that samples both
/// with their own UV and multiplies by `colorMultiplier`.
class PuzzlePieceMeshEffect : public engine::Graphic {
 public:
  static void Describe(engine::Schema<PuzzlePieceMeshEffect>& schema);

  PuzzlePieceMeshEffect() { takesTaps = true; }

  void Draw(const engine::Painter& painter) const override;
  /// So that a board where nothing moves is not drawn again.
  bool DrawsAsBefore(const engine::Painter& painter) const override;

  void SetPicture(std::shared_ptr<engine::Sprite> picture, const PieceRect& uv);
  /// The mask, and the light along the outline: how far into the mask it reaches and how strong it is towards each
  /// side (left, top, right, bottom).
  void SetMask(std::shared_ptr<engine::TargetTexture> mask, float highlightSize, engine::Vec4 highlightStrength);
  void SetMaskRect(const PieceRect& maskRect);
  void SetColorIntensity(float value) { colorMultiplier = {value, value, value, value}; }
  /// A piece in its place blends into the picture without its outline's light.
  void SetHighlighted(bool highlighted) { _isHighlighted = highlighted; }
  const PieceRect& MaskRect() const { return _maskRect; }
  /// The mask's corners, lower left first and clockwise, as the quad's corners are.
  const std::vector<engine::Vec2>& RectPoints() const { return _rectPoints; }

  engine::Color colorMultiplier;

 private:
  std::shared_ptr<engine::Sprite> _picture;
  PieceRect _uv;
  std::shared_ptr<engine::TargetTexture> _mask;
  float _highlightSize = 0;
  engine::Vec4 _highlightStrength{0};
  bool _isHighlighted = true;
  PieceRect _maskRect;
  std::vector<engine::Vec2> _rectPoints;

  void DrawPiece(const engine::Painter& painter) const;
  /// All that the last drawing was made from.
  struct Drawn;
  mutable std::shared_ptr<Drawn> _drawn;
};

/// Shows a piece as a rectangle of the picture cut by its mask.
class PuzzlePieceRenderer : public engine::Component {
 public:
  static void Describe(engine::Schema<PuzzlePieceRenderer>& schema);

  const engine::Ref<PuzzlePieceMeshEffect>& RenderTarget() const { return _target; }
  void SetMaterial(const PieceMaterial& material);
  /// The picture and this piece's part of it, and its rectangle in its mask tile.
  void ConfigureTexture(std::shared_ptr<engine::Sprite> picture, const PieceRect& textureRect,
                        const PieceRect& maskRect);
  /// The outline's bounds as anchors inside the piece's cell-sized rectangle.
  void UpdatePivotPoint(engine::Vec2 min, engine::Vec2 max);
  void SetSize(engine::Vec2 size);

  /// Margin in percent by which the picture area and the mask are grown about their centres.
  float padding = 1;

 protected:
  void OnCreate() override;

  engine::Ref<PuzzlePieceMeshEffect> _target;
};

/// One piece of a jigsaw board: which cell it belongs to, where it lies and which way it turns.
class PuzzlePiece : public PuzzlePieceRenderer {
 public:
  static void Describe(engine::Schema<PuzzlePiece>& schema);

  void SetPuzzleObject(engine::Ref<game::Puzzle> puzzle) { _puzzle = std::move(puzzle); }
  void SetPolygonData(game::Polygon polygon);
  /// The area that a dragged piece's cell box stays inside, in world units (x min, y min, width, height).
  void SetRestrictionWorldRect(const PieceRect& rect) { _positionRestrictionWorldRect = rect; }

  /// Keeps the cell box inside the restriction unless told otherwise.
  void MoveTo(engine::Vec2 worldPosition, bool ignoreRestriction);
  /// Does nothing unless the board lets pieces turn, or `forceRotation`.
  void RotateTo(PuzzlePieceDirection direction, bool forceRotation = false);
  void SnapToBoard(PuzzlePieceEventOrigin eventOrigin);
  void ResetToDefault();

  const engine::Ref<engine::Node>& RotationParent() const { return _rotationParent; }
  const game::Polygon& Polygon() const { return _polygon; }
  const engine::Ref<game::Puzzle>& Puzzle() const { return _puzzle; }
  engine::Vec4 HighlightStrength() const { return _highlightEffectStrength; }
  float HighlightEffectSize() const { return _highlightEffectSize; }

  PuzzlePieceState State = PuzzlePieceState::None;
  PuzzlePieceDirection Direction = PuzzlePieceDirection::Up;

  engine::Signal<engine::Ref<PuzzlePiece>, PuzzlePieceEventOrigin> OnSnappedToPuzzleBoard;
  engine::Signal<engine::Ref<PuzzlePiece>> OnPuzzlePieceReset;

 private:
  void Move(engine::Vec3 offset, bool ignoreRestriction);

  engine::Ref<engine::Node> _rotationParent;
  engine::Vec4 _highlightEffectStrength{30, 30, 30, 30};
  float _highlightEffectSize = 3.5f;
  PieceRect _positionRestrictionWorldRect;
  engine::Ref<game::Puzzle> _puzzle;
  game::Polygon _polygon;
};

/// Plays its tweens when the snap ripple passes the piece, and sets them back when the piece is reset.
class PuzzlePieceAnimation : public engine::Component {
 public:
  static void Describe(engine::Schema<PuzzlePieceAnimation>& schema);

  void PlayAnimations();

  std::vector<engine::Ref<TweenBase>> animations;

 protected:
  void OnCreate() override;
};

}  // namespace game
