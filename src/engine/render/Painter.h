#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

constexpr Rect kWholePicture{{0, 0}, {1, 1}};

/// The point that lies in `to` as `point` lies in `from`.
inline Vec2 MapPoint(Vec2 point, const Rect& from, const Rect& to) {
  return to.min + (point - from.min) / from.Size() * to.Size();
}

/// A rectangle of that size around the origin.
inline Rect Centered(Vec2 size) { return {-size / 2.f, size / 2.f}; }

class ShaderMaterial;

/// Changes the vertices that a painter adds, once it has made them, or adds copies of them.
class VertexModifier {
 public:
  /// A copy of the vertices drawn before them: moved, in the object's units, and all in one colour.
  struct Copy {
    Vec2 offset;
    Color color;
    /// The colour's alpha is multiplied by that of each vertex.
    bool keepsAlpha = true;
  };

  /// Their positions are in the target's units.
  virtual void ModifyVertices(std::span<Vertex> /*vertices*/) const {}
  virtual std::vector<Copy> CopiesBehind() const { return {}; }

 protected:
  ~VertexModifier() = default;
};

/// What an area is filled with. Lengths are in the drawn object's own units.
struct Brush {
  Shading shading = Shading::Picture;
  std::shared_ptr<Texture> texture;
  std::shared_ptr<Texture> secondTexture;
  Blend blend = Blend::Normal;
  Color color{1, 1, 1, 1};
  /// Makes a gradient from `color` at the top of `box`.
  std::optional<Color> bottomColor;
  /// The rectangle of a shape.
  Rect box;
  float radius = 0;
  float border = 0;
  Color borderColor{0, 0, 0, 0};
  float softness = 0;
  /// Two pictures: a rim of light just inside the second picture's edge, by these strengths where it fades towards
  /// the left, top, right and bottom within `rimReach` (in the second UV set, across).
  Vec4 rimStrength{0};
  float rimReach = 0;
  /// Draws with its shader in place of `shading`, as a shape: vertices hold their distance from the box's centre. A
  /// first texture that the material leaves unset is `texture`.
  const ShaderMaterial* material = nullptr;
};

/// Turns one object's areas into triangles of a draw list.
class Painter {
 public:
  struct Corner {
    Vec2 position;
    Vec2 uv;
    Vec2 secondUv{0, 0};
  };

  /// `toTarget` leads from the object's space to the target's.
  Painter(DrawList& list, const Affine& toTarget) : _list(list), _toTarget(toTarget) {}

  /// The same painter for a part that has a placement of its own.
  Painter Within(const Affine& toObject) const;
  /// How many of the object's units make one of the target's.
  float UnitsPerPixel() const;
  const Affine& ToTarget() const { return _toTarget; }
  /// The same painter, drawing into another list.
  Painter Into(DrawList& list) const;
  /// Adds what a painter like this one drew into another list.
  void Add(const DrawList& drawn) const { _list.Append(drawn); }

  /// UV outside 0..1 repeats the picture.
  void Fill(const Brush& brush, const Rect& area, const Rect& uv = kWholePicture) const;
  /// Fills only `part`, which may reach a little beyond the area, as if the whole were filled.
  void FillPart(const Brush& brush, const Rect& area, const Rect& uv, const Rect& part) const;
  /// Fills only a fan of points within the area.
  void FillFan(const Brush& brush, const Rect& area, const Rect& uv, std::span<const Vec2> points) const;
  /// Stretches the picture over the area, all but its `border` (left, bottom, right, top in the
  /// picture's pixels, each `borderScale` units large). Draws only what lies in `shown`.
  void FillSliced(const Brush& brush, const Rect& area, Vec4 border, float borderScale, const Rect& shown) const;
  void FillTriangles(const Brush& brush, std::span<const Corner> corners, std::span<const int> indices) const;
  /// Draws the edge of the picture that fills `area` on past it, by `reach` to its left, bottom, right and top (in the
  /// object's units, the corners between them too): each point shows the nearest stretch of the edge, softer and
  /// dimmer the further out it lies, so that the room beyond a backdrop shows no second piece of it.
  void FillBeyond(const Brush& brush, const Rect& area, const Rect& uv, Vec4 reach) const;

  ClipRegion clip;
  Stencil stencil = Stencil::Ignore;
  /// Multiplies every colour.
  Color tint{1, 1, 1, 1};
  const VertexModifier* modifier = nullptr;

 private:
  Paint PaintFor(const Brush& brush, bool repeat) const;
  /// Lets the modifier change the vertices, and adds the copies that it wants behind them.
  void Modify(const Paint& paint, std::span<Vertex> vertices, std::span<const int> indices) const;
  Vertex VertexFor(const Brush& brush, const Corner& corner) const;

  DrawList& _list;
  Affine _toTarget;
};

/// What a painter's drawing of an object depends on besides the object: a drawing made under the same settings again
/// comes out the same. A painter with a modifier has none, since what it makes depends on more than this.
struct PainterSettings {
  static std::optional<PainterSettings> Of(const Painter& painter) {
    if (painter.modifier) return std::nullopt;
    return PainterSettings{
        .toTarget = painter.ToTarget(), .tint = painter.tint, .clip = painter.clip, .stencil = painter.stencil};
  }

  bool operator==(const PainterSettings&) const = default;

  Affine toTarget;
  Color tint;
  ClipRegion clip;
  Stencil stencil = Stencil::Ignore;
};

}  // namespace engine
