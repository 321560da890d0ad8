#pragma once

#include <optional>

#include "engine/render/Blend.h"
#include "engine/scene/TreeChanges.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Camera;
class ShaderMaterial;
class Sprite;
class Texture;
struct Brush;

/// How a picture meets a rectangle of other proportions.
enum class ImageFit {
  Stretch,  ///< Fills it; a picture with a border is nine-sliced.
  Contain,  ///< Shows all of the picture, centred.
  Cover,    ///< Fills it and crops the picture.
  Tile,     ///< Repeats the picture.
};
constexpr auto EnumNames(ImageFit) { return std::array{"stretch", "contain", "cover", "tile"}; }

/// Which way `fillAmount` grows: from the left, from the bottom, or clockwise from the top.
enum class FillDirection { Horizontal, Vertical, Radial };
constexpr auto EnumNames(FillDirection) { return std::array{"horizontal", "vertical", "radial"}; }

/// A picture, or without one a rectangle of colour. Either can have round corners, a gradient, a border and a shadow.
class Image : public Graphic {
 public:
  static void Describe(Schema<Image>& schema);

  Image() { takesTaps = true; }

  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  void Draw(const Painter& painter) const override;
  bool DrawsAsBefore(const Painter& painter) const override;

  std::shared_ptr<Sprite> sprite;
  /// For a slot whose picture comes later: draws nothing until then, in place of a rectangle.
  bool needsSprite = false;
  ImageFit fit = ImageFit::Stretch;
  /// The point of the picture that `Contain` and `Cover` align with the same point of the rectangle.
  Vec2 focus{0.5f};
  /// Canvas units for one pixel of the picture, in borders, tiles and the preferred size.
  float pixelSize = 1;
  Blend blend = Blend::Normal;
  /// Draws the image's shape with a shader of the engine in place of the picture; see `ShaderMaterial`.
  std::shared_ptr<ShaderMaterial> material;

  /// Anything above half the shorter side gives a pill or a circle.
  float radius = 0;
  /// Makes a gradient from `color` at the top.
  std::optional<Color> bottomColor;
  /// Lies inside the edge.
  float borderWidth = 0;
  Color borderColor;
  /// The width over which the edge fades: for glows.
  float softness = 0;
  /// The shadow is that of the rounded rectangle, and fades with `color`.
  Color shadowColor{0, 0, 0, 0};
  Vec2 shadowOffset{0, -6};
  float shadowBlur = 24;

  float fillAmount = 1;
  FillDirection fill = FillDirection::Horizontal;
  /// From the right, from the top, or anticlockwise.
  bool fillReversed = false;
  /// How far a whole stretched picture's edge goes on past its rectangle's left, bottom, right and top, in canvas
  /// units, softer and dimmer the further out (`Painter::FillBeyond`): for a backdrop that a screen of another shape
  /// sees beyond.
  Vec4 beyond{0};

 private:
  /// All that the last drawing was made from. It is kept in the image itself, which a still frame reads anyway,
  /// rather than in memory of its own that it would have to fetch as well.
  struct Drawn {
    /// Nothing for a painter or image whose drawing depends on more than this: a modifier or a material.
    static std::optional<Drawn> Of(const Image& image, const Painter& painter);

    bool operator==(const Drawn&) const = default;

    PainterSettings painter;
    Rect rect;
    Color color;
    /// The image holds it, so the address stays its own. It stands for the sprite's border too, which is read with the
    /// picture's file and never changes after, so that a still frame need not fetch the sprite.
    const Sprite* sprite;
    bool needsSprite;
    ImageFit fit;
    Vec2 focus;
    float pixelSize;
    Blend blend;
    float radius;
    std::optional<Color> bottomColor;
    float borderWidth;
    Color borderColor;
    float softness;
    Color shadowColor;
    Vec2 shadowOffset;
    float shadowBlur;
    float fillAmount;
    FillDirection fill;
    bool fillReversed;
    Vec4 beyond;
  };

  void DrawImage(const Painter& painter) const;
  Rect ShownArea() const;
  Rect ShownUv(const Rect& area) const;
  Rect FilledPart(const Rect& area) const;
  Brush MakeBrush(const Rect& area) const;
  void DrawShadow(const Painter& painter, const Rect& area) const;

  mutable std::optional<Drawn> _drawn;
  /// While the trees are as they were when it drew, its rectangle is too, and a still frame need not read its node.
  mutable TreeCounts _drawnAt;
};

/// Shows any texture, or what a camera draws into its target; nothing when it has neither.
class RawImage : public Graphic {
 public:
  static void Describe(Schema<RawImage>& schema);

  void Draw(const Painter& painter) const override;

  std::shared_ptr<Texture> texture;
  /// Used when there is no texture.
  Ref<Camera> camera;
  /// The part of the picture that shows; outside 0..1 it repeats.
  Vec2 offset{0};
  Vec2 tiling{1};
  float radius = 0;
  /// Draws with a shader of the engine, which sees the texture as its first unless the material gives one.
  std::shared_ptr<ShaderMaterial> material;
};

}  // namespace engine
