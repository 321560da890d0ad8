/*
 * Draws a jigsaw piece as a quad that samples the picture and a mask, and keeps the piece's
 * position, turn and state. The renderer passes picture, mask and rectangles to its mesh effect,
 * which remembers what it last drew from so that an unchanged piece can be recognised. The piece
 * adds moves held within a restriction, quarter turns, the snap to its cell and the reset. Snap
 * and reset end in signals; the animation component listens to the reset and rewinds its tweens.
 */
#include "game/jigsaw/board/PuzzlePiece.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "game/jigsaw/board/JigsawTweens.h"
#include "game/jigsaw/board/Puzzle.h"

namespace game {
namespace {

/// The same centre, k times as wide and high.
PieceRect Grown(const PieceRect& rect, float k) {
  // With k = 1.1, the rectangle (0, 0, 100, 50) becomes (-5, -2.5, 110, 55): the centre stays at
  // (50, 25).
  return {rect.x + rect.width / 2 - k * rect.width / 2, rect.y + rect.height / 2 - k * rect.height / 2, k * rect.width,
          k * rect.height};
}

// Turns percent into a factor: a padding of 1 gives 1.01.
float Growth(float padding) { return 1 + padding * 0.01f; }

}  // namespace

REGISTER_COMPONENT(PuzzlePieceMeshEffect);
REGISTER_COMPONENT(PuzzlePiece);
REGISTER_COMPONENT(PuzzlePieceAnimation);

void PuzzlePieceMeshEffect::Describe(engine::Schema<PuzzlePieceMeshEffect>& schema) {
  schema.Extends<engine::Graphic>();
  schema.Field("colorMultiplier", &PuzzlePieceMeshEffect::colorMultiplier);
}

void PuzzlePieceMeshEffect::SetPicture(std::shared_ptr<engine::Sprite> picture, const PieceRect& uv) {
  _picture = std::move(picture);
  _uv = uv;
}

// A highlight size of 0 has the same effect on the rim's reach as SetHighlighted(false).
void PuzzlePieceMeshEffect::SetMask(std::shared_ptr<engine::TargetTexture> mask, float highlightSize,
                                    engine::Vec4 highlightStrength) {
  _mask = std::move(mask);
  _highlightSize = highlightSize;
  _highlightStrength = highlightStrength;
}

void PuzzlePieceMeshEffect::SetMaskRect(const PieceRect& r) {
  _maskRect = r;
  // The order has to match the corners in DrawPiece, which pairs them by index; another order
  // would turn or mirror the mask against the picture. Until this has run there are no points, and
  // DrawPiece draws nothing.
  _rectPoints = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
}

// Whatever DrawPiece comes to read has to be added here as well, or a change to it would not show
// in DrawsAsBefore. The type can stay incomplete in the header because a shared_ptr, unlike a
// unique_ptr, does not need the full type where its owner is destroyed.
struct PuzzlePieceMeshEffect::Drawn {
  /// Nothing for a painter whose drawing depends on more than this.
  static std::optional<Drawn> Of(const PuzzlePieceMeshEffect& piece, const engine::Painter& painter) {
    const std::optional<engine::PainterSettings> settings = engine::PainterSettings::Of(painter);
    if (!settings) return std::nullopt;
    return Drawn{.painter = *settings,
                 .rect = piece.GetNode().LocalRect(),
                 .color = piece.color,
                 .tint = piece.tint,
                 .colorMultiplier = piece.colorMultiplier,
                 .picture = piece._picture.get(),
                 .uv = piece._uv,
                 .mask = piece._mask.get(),
                 .highlightSize = piece._highlightSize,
                 .highlightStrength = piece._highlightStrength,
                 .isHighlighted = piece._isHighlighted,
                 .maskRect = piece._maskRect};
  }

  bool operator==(const Drawn&) const = default;

  engine::PainterSettings painter;
  engine::Rect rect;
  engine::Color color;
  engine::Color tint;
  engine::Color colorMultiplier;
  /// The piece holds them, so the addresses stay their own.
  const engine::Sprite* picture;
  PieceRect uv;
  const engine::TargetTexture* mask;
  float highlightSize;
  engine::Vec4 highlightStrength;
  bool isHighlighted;
  // Stands for `_rectPoints` too, as SetMaskRect sets both from the same rectangle.
  PieceRect maskRect;
};

bool PuzzlePieceMeshEffect::DrawsAsBefore(const engine::Painter& painter) const {
  // False before the first completed drawing, and also when Drawn::Of gives nothing, since an
  // empty optional never equals a value.
  return _drawn && *_drawn == Drawn::Of(*this, painter);
}

void PuzzlePieceMeshEffect::Draw(const engine::Painter& painter) const {
  // The state is taken before drawing, so the record describes what the drawing started from.
  const std::optional<Drawn> from = Drawn::Of(*this, painter);
  // Taken away while drawing, lest a drawing that fails half-way count as done.
  std::shared_ptr<Drawn> kept = std::exchange(_drawn, nullptr);
  DrawPiece(painter);
  // `_drawn` is empty by now, so for such a painter the next DrawsAsBefore answers false and the
  // piece is drawn again.
  if (!from) return;
  // The earlier record's memory is used again; only a piece without one allocates.
  if (!kept) kept = std::make_shared<Drawn>(*from);
  *kept = *from;
  _drawn = std::move(kept);
}

void PuzzlePieceMeshEffect::DrawPiece(const engine::Painter& painter) const {
  if (!_picture || !_mask || _rectPoints.size() != 4) return;
  const engine::Rect area = GetNode().LocalRect();
  const engine::Vec2 uvMin(_uv.x, _uv.y);
  const engine::Vec2 uvMax = uvMin + engine::Vec2(_uv.width, _uv.height);
  const std::array<engine::Painter::Corner, 4> corners = {
      engine::Painter::Corner{area.min, uvMin, _rectPoints[0]},
      {{area.min.x, area.max.y}, {uvMin.x, uvMax.y}, _rectPoints[1]},
      {area.max, uvMax, _rectPoints[2]},
      {{area.max.x, area.min.y}, {uvMax.x, uvMin.y}, _rectPoints[3]}};
  // Two triangles that share the diagonal from corner 0 to corner 2.
  constexpr std::array kTriangles = {0, 1, 2, 0, 2, 3};
  const engine::Brush brush{.shading = engine::Shading::TwoPictures,
                            .texture = _picture,
                            .secondTexture = _mask,
                            .color = color * colorMultiplier,
                            .rimStrength = _highlightStrength,
                            .rimReach = _isHighlighted ? _highlightSize : 0};
  painter.FillTriangles(brush, corners, kTriangles);
}

void PuzzlePieceRenderer::Describe(engine::Schema<PuzzlePieceRenderer>& schema) {
  schema.Field("padding", &PuzzlePieceRenderer::padding);
  schema.Field("target", &PuzzlePieceRenderer::_target).Required();
}

// A target set in the schema comes first, then one on the same node, then a new one. The other
// methods use `_target` without a check, so they must not be called before this has run.
void PuzzlePieceRenderer::OnCreate() {
  if (!_target) _target = GetNode().Get<PuzzlePieceMeshEffect>();
  if (!_target) _target = GetNode().Add<PuzzlePieceMeshEffect>();
}

void PuzzlePieceRenderer::SetMaterial(const PieceMaterial& material) {
  _target->SetMask(material.mask, material.effectSize, material.effectStrength);
}

void PuzzlePieceRenderer::ConfigureTexture(std::shared_ptr<engine::Sprite> picture, const PieceRect& textureRect,
                                           const PieceRect& maskRect) {
  // The picture grows with the mask and the area, so that it keeps its scale.
  const float k = Growth(padding);
  // Both rectangles grow by the factor that UpdatePivotPoint gives the drawn area. If `padding`
  // changes, both methods have to be called again, or picture, mask and area no longer fit each
  // other.
  _target->SetPicture(std::move(picture), Grown(textureRect, k));
  _target->SetMaskRect(Grown(maskRect, k));
}

// Anchors are fractions of the parent's rectangle, so bounds of (0, 0) to (1, 1) with a padding of
// 1 become -0.005 to 1.005 on both axes. With offset and extra size at zero, the anchors alone
// decide the rectangle.
void PuzzlePieceRenderer::UpdatePivotPoint(engine::Vec2 min, engine::Vec2 max) {
  const float k = Growth(padding);
  const engine::Vec2 size = (max - min) * k;
  const engine::Vec2 corner = min + (max - min) / 2.f - size / 2.f;
  engine::Node& target = _target->GetNode();
  target.SetAnchors(corner, corner + size);
  target.SetOffset({0, 0});
  target.SetExtraSize({0, 0});
}

void PuzzlePieceRenderer::SetSize(engine::Vec2 size) { GetNode().SetSize(size); }

void PuzzlePiece::Describe(engine::Schema<PuzzlePiece>& schema) {
  schema.Extends<PuzzlePieceRenderer>();
  schema.Field("rotationParent", &PuzzlePiece::_rotationParent).Required();
  schema.Field("highlightEffectStrength", &PuzzlePiece::_highlightEffectStrength);
  schema.Field("highlightEffectSize", &PuzzlePiece::_highlightEffectSize);
}

void PuzzlePiece::SetPolygonData(game::Polygon polygon) {
  _polygon = std::move(polygon);
  GetNode().SetName(fmt::format("PuzzlePiece: {}:{}", _polygon.location.x, _polygon.location.y));
}

void PuzzlePiece::MoveTo(engine::Vec2 worldPosition, bool ignoreRestriction) {
  const engine::Vec3 position = GetNode().WorldPosition();
  Move({worldPosition.x - position.x, worldPosition.y - position.y, 0}, ignoreRestriction);
}

// The offset is cut short so that the cell box stops at the edge it would cross. With a half width
// of 50, a left edge at 0 and the piece at x = 60, an offset of -30 would put the box at -20; it
// becomes -10 and the piece stops at 50. Each axis is handled alone, so a piece held at one edge
// still slides along it. In an area narrower than the box, a box that crosses both edges is lined
// up with the minimum edge. Without a puzzle nothing is restricted.
void PuzzlePiece::Move(engine::Vec3 offset, bool ignoreRestriction) {
  const engine::Vec3 p = GetNode().WorldPosition();
  if (!ignoreRestriction && _puzzle) {
    const engine::Vec2 h = _puzzle->HalfPuzzlePieceWorldSize();
    const PieceRect& r = _positionRestrictionWorldRect;
    if (p.x - h.x + offset.x < r.x) {
      offset.x = r.x - (p.x - h.x);
    } else if (p.x + h.x + offset.x > r.x + r.width) {
      offset.x = r.x + r.width - (p.x + h.x);
    }
    if (p.y - h.y + offset.y < r.y) {
      offset.y = r.y - (p.y - h.y);
    } else if (p.y + h.y + offset.y > r.y + r.height) {
      offset.y = r.y + r.height - (p.y + h.y);
    }
  }
  GetNode().SetWorldPosition(p + offset);
}

void PuzzlePiece::RotateTo(PuzzlePieceDirection direction, bool forceRotation) {
  if (!forceRotation && !(_puzzle && _puzzle->PiecesRotationEnabled)) return;
  Direction = direction;
  if (_rotationParent) _rotationParent->SetRotation({0, 0, DirectionAngle(direction)});
}

// Needs the puzzle object to be set. The centre is the board's minimum corner, plus half a piece,
// plus whole cells: with the board at (100, 200), cells of 50 and location (2, 1) it is (225,
// 275).
void PuzzlePiece::SnapToBoard(PuzzlePieceEventOrigin eventOrigin) {
  State = PuzzlePieceState::Board;
  const engine::Rect& board = _puzzle->PuzzleBoardWorldRect();
  const engine::Vec2 cell = _puzzle->PuzzlePieceWorldSize();
  const engine::Vec2 centre = board.min + _puzzle->HalfPuzzlePieceWorldSize() + cell * glm::vec2(_polygon.location);
  const engine::Ref<engine::Node> parent = GetNode().Parent();
  GetNode().SetWorldPosition({centre, parent ? parent->WorldPosition().z : 0.f});
  _target->SetHighlighted(false);
  // Sent last, so that listeners find the piece already in its cell with its state at Board.
  OnSnappedToPuzzleBoard.Emit(this, eventOrigin);
}

void PuzzlePiece::ResetToDefault() {
  // Forced, because a board that does not let pieces turn would otherwise ignore the call.
  RotateTo(PuzzlePieceDirection::Up, true);
  State = PuzzlePieceState::None;
  _target->SetHighlighted(true);
  OnPuzzlePieceReset.Emit(this);
}

void PuzzlePieceAnimation::Describe(engine::Schema<PuzzlePieceAnimation>& schema) {
  schema.Field("animations", &PuzzlePieceAnimation::animations);
}

void PuzzlePieceAnimation::OnCreate() {
  if (const engine::Ref<PuzzlePiece> piece = GetNode().Get<PuzzlePiece>()) {
    // Progress 0 puts the tweens back at their start, so a piece used again does not keep the look
    // of a ripple that has already passed it.
    piece->OnPuzzlePieceReset.Add(*this, [this](const engine::Ref<PuzzlePiece>&) {
      for (const engine::Ref<TweenBase>& tween : animations) {
        if (tween) tween->AtProgress(0);
      }
    });
  }
}

void PuzzlePieceAnimation::PlayAnimations() {
  if (!IsEnabled()) return;
  for (const engine::Ref<TweenBase>& tween : animations) {
    if (tween) tween->PlayForward(false);
  }
}

}  // namespace game
