/*
 * Turns an image's fields into painter calls: the shadow first, then one fan, sliced picture or
 * plain fill, and lastly what goes on past the edge of a whole stretched picture. One area, worked
 * out from the node's rectangle, the fit and the fill, serves the shadow, the UVs and the brush
 * alike. After drawing, the image records its inputs, and a later frame compares a fresh record
 * with that one to learn whether it can skip drawing. The raw image goes a shorter way, with a
 * single fill and no record.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/ShaderMaterial.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

/// Room around a shape for its smoothed edge, in target pixels.
constexpr float kEdgeRoom = 3;

/// The fan that covers `amount` of a turn around the area's centre, starting at the top.
std::vector<Vec2> Sector(const Rect& area, float amount, bool clockwise) {
  constexpr int kEighths = 8;
  // Dividing the ray by its longer component stretches it from the circle to the edge of a square:
  // an eighth of a turn gives (0.71, 0.71) / 0.71 = (1, 1), which is exactly a corner. Scaling by
  // half the area's size then fits it to the rectangle.
  const auto rim = [&](float turns) {
    const float angle = glm::radians(turns * (clockwise ? 360.f : -360.f));
    const Vec2 ray(std::sin(angle), std::cos(angle));
    return area.Center() + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * area.Size() / 2.f;
  };
  std::vector<Vec2> points = {area.Center()};
  // Steps of an eighth put a point on every corner that the sector passes, so its outline follows
  // the rectangle and does not cut across. For 0.3 the loop adds turns 0, 1/8 and 2/8, and the
  // last point is at 0.3 itself. The strict comparison avoids a double point when the amount is a
  // whole number of eighths.
  for (int eighth = 0; static_cast<float>(eighth) < amount * kEighths; ++eighth) {
    points.push_back(rim(static_cast<float>(eighth) / kEighths));
  }
  points.push_back(rim(amount));
  return points;
}

}  // namespace

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(RawImage);

void Image::Describe(Schema<Image>& schema) {
  schema.Extends<Graphic>();
  schema.Field("sprite", &Image::sprite);
  schema.Field("needsSprite", &Image::needsSprite);
  schema.Field("fit", &Image::fit);
  schema.Field("focus", &Image::focus);
  schema.Field("pixelSize", &Image::pixelSize);
  schema.Field("blend", &Image::blend);
  schema.Field("material", &Image::material);
  schema.Field("radius", &Image::radius);
  schema.Field("bottomColor", &Image::bottomColor);
  schema.Field("borderWidth", &Image::borderWidth);
  schema.Field("borderColor", &Image::borderColor);
  schema.Field("softness", &Image::softness);
  schema.Field("shadowColor", &Image::shadowColor);
  schema.Field("shadowOffset", &Image::shadowOffset);
  schema.Field("shadowBlur", &Image::shadowBlur);
  schema.Field("fillAmount", &Image::fillAmount);
  schema.Field("fill", &Image::fill);
  schema.Field("fillReversed", &Image::fillReversed);
  schema.Field("beyond", &Image::beyond);
}

// A sprite with a border is meant to be sliced to whatever size it gets, so it asks for none.
float Image::PreferredWidth() const { return sprite && sprite->border == Vec4(0) ? sprite->Size().x * pixelSize : 0; }

float Image::PreferredHeight(float /*width*/) const {
  return sprite && sprite->border == Vec4(0) ? sprite->Size().y * pixelSize : 0;
}

std::optional<Image::Drawn> Image::Drawn::Of(const Image& image, const Painter& painter) {
  const std::optional<PainterSettings> settings = PainterSettings::Of(painter);
  if (!settings || image.material) return std::nullopt;
  const Sprite* sprite = image.sprite.get();
  // While the tree counts stand still, the recorded rectangle is reused. Inside `Draw` the old
  // record has been reset, so the new one always takes its rectangle from the node.
  const bool isPlacedAsBefore = image._drawn && image._drawnAt == TreeCounts::Now();
  return Drawn{.painter = *settings,
               .rect = isPlacedAsBefore ? image._drawn->rect : image.GetNode().LocalRect(),
               .color = image.color,
               .sprite = sprite,
               .needsSprite = image.needsSprite,
               .fit = image.fit,
               .focus = image.focus,
               .pixelSize = image.pixelSize,
               .blend = image.blend,
               .radius = image.radius,
               .bottomColor = image.bottomColor,
               .borderWidth = image.borderWidth,
               .borderColor = image.borderColor,
               .softness = image.softness,
               .shadowColor = image.shadowColor,
               .shadowOffset = image.shadowOffset,
               .shadowBlur = image.shadowBlur,
               .fillAmount = image.fillAmount,
               .fill = image.fill,
               .fillReversed = image.fillReversed,
               .beyond = image.beyond};
}

void Image::Draw(const Painter& painter) const {
  // Forgotten while drawing, lest a drawing that fails half-way count as done.
  _drawn.reset();
  DrawImage(painter);
  _drawn = Drawn::Of(*this, painter);
  _drawnAt = TreeCounts::Now();
}

// An empty fresh record never equals a held one, so an image with a material, or a painter without
// settings, is drawn again each time.
bool Image::DrawsAsBefore(const Painter& painter) const { return _drawn && _drawn == Drawn::Of(*this, painter); }

void Image::DrawImage(const Painter& painter) const {
  const Rect area = ShownArea();
  if ((needsSprite && !sprite) || fillAmount <= 0 || !HasArea(area)) return;
  DrawShadow(painter, area);

  const Brush brush = MakeBrush(area);
  const bool hasBorder = borderWidth > 0 && borderColor.a > 0;
  // A clear top colour alone is no reason to stop: the bottom of the gradient or the border may
  // still show.
  if (color.a <= 0 && bottomColor.value_or(color).a <= 0 && !hasBorder) return;
  // The smoothed edge reaches outside the box, so a shape needs extra room or its fade would be
  // cut off. The brush and the UVs keep to `area`; only the covered region grows.
  const float margin = brush.shading == Shading::Shape ? softness + kEdgeRoom * painter.UnitsPerPixel() : 0;
  const Rect drawn = Grown(area, margin);
  const Rect uv = ShownUv(area);
  // The radial case has to come first: `FilledPart` knows only straight fills and would treat a
  // radial one as horizontal.
  if (fill == FillDirection::Radial && fillAmount < 1) {
    painter.FillFan(brush, area, uv, Sector(drawn, fillAmount, !fillReversed));
  } else if (sprite && fit == ImageFit::Stretch && sprite->border != Vec4(0)) {
    painter.FillSliced(brush, area, sprite->border, pixelSize, FilledPart(area));
  } else {
    // Without a sprite, `ShownArea` has already shortened the area by the fill amount, so cutting
    // it here again would apply the amount twice.
    painter.FillPart(brush, area, uv, sprite && fillAmount < 1 ? FilledPart(area) : drawn);
  }
  const bool isWholePicture = sprite && fit == ImageFit::Stretch && sprite->border == Vec4(0) && fillAmount >= 1;
  if (isWholePicture && !brush.material) painter.FillBeyond(brush, area, kWholePicture, beyond);
}

Rect Image::ShownArea() const {
  const Rect rect = GetNode().LocalRect();
  if (!sprite) return fill == FillDirection::Radial ? rect : FilledPart(rect);  // A bar keeps both its round ends.
  if (fit != ImageFit::Contain) return rect;
  // The smaller scale lets the whole picture fit. A 50 x 50 sprite in a 200 x 100 rectangle has
  // scales 4 and 2, so it shows at 100 x 100, and a focus of 0.5 leaves 50 free on either side.
  const Vec2 scales = rect.Size() / sprite->Size();
  const Vec2 size = sprite->Size() * std::min(scales.x, scales.y);
  const Vec2 corner = rect.min + (rect.Size() - size) * focus;
  return {corner, corner + size};
}

Rect Image::ShownUv(const Rect& area) const {
  if (!sprite || fit == ImageFit::Stretch || fit == ImageFit::Contain) return kWholePicture;
  const Vec2 scales = area.Size() / sprite->Size();
  // A 50 x 50 sprite on a 200 x 100 area has scales (4, 2); with a `pixelSize` of 2 the UVs run to
  // (2, 1), which is two tiles side by side.
  if (fit == ImageFit::Tile) return {{0, 0}, scales / pixelSize};
  // The larger scale fills the area and the other axis is cropped. Scales (2, 1) show a part of
  // (1, 0.5), and a focus of 0.5 starts it at (0, 0.25).
  const Vec2 size = scales / std::max(scales.x, scales.y);
  const Vec2 corner = (1.f - size) * focus;
  return {corner, corner + size};
}

Rect Image::FilledPart(const Rect& area) const {
  const int axis = fill == FillDirection::Vertical ? 1 : 0;
  // At 0.25 of a width of 200, 150 is missing; it comes off the right, or off the left when
  // reversed. The clamp keeps amounts above 1 from growing the part.
  const float missing = area.Size()[axis] * (1 - Clamp01(fillAmount));
  Rect part = area;
  fillReversed ? part.min[axis] += missing : part.max[axis] -= missing;
  return part;
}

Brush Image::MakeBrush(const Rect& area) const {
  // A material that has no shader counts as none, both here and in the brush's pointer.
  const bool hasShader = material && material->shader;
  const bool isShape = hasShader || radius > 0 || borderWidth > 0 || softness > 0;
  return {.shading = isShape ? Shading::Shape : Shading::Picture,
          .texture = sprite,
          .blend = blend,
          .color = color,
          .bottomColor = bottomColor,
          .box = area,
          .radius = radius,
          .border = borderWidth,
          .borderColor = borderColor,
          .softness = softness,
          .material = hasShader ? material.get() : nullptr};
}

void Image::DrawShadow(const Painter& painter, const Rect& area) const {
  // Only the top colour's alpha fades the shadow: 0.5 on 0.5 leaves 0.25.
  const Color shade = shadowColor.WithAlpha(shadowColor.a * Clamp01(color.a));
  if (shade.a <= 0) return;
  const Rect box{area.min + shadowOffset, area.max + shadowOffset};
  painter.Fill({.shading = Shading::Shape,
                .color = shade,
                .box = box,
                .radius = radius + shadowBlur / 4,
                .softness = shadowBlur},
               Grown(box, shadowBlur));
}

void RawImage::Describe(Schema<RawImage>& schema) {
  schema.Extends<Graphic>();
  schema.Field("texture", &RawImage::texture);
  schema.Field("camera", &RawImage::camera);
  schema.Field("offset", &RawImage::offset);
  schema.Field("tiling", &RawImage::tiling);
  schema.Field("radius", &RawImage::radius);
  schema.Field("material", &RawImage::material);
}

void RawImage::Draw(const Painter& painter) const {
  // The texture wins over the camera. With neither, this yields the empty texture and nothing is
  // drawn.
  const std::shared_ptr<Texture> shown = texture || !camera ? texture : camera->target;
  if (!shown) return;
  const Rect area = GetNode().LocalRect();
  const Shading shading = radius > 0 ? Shading::Shape : Shading::Picture;
  const ShaderMaterial* shaded = material && material->shader ? material.get() : nullptr;
  painter.Fill(
      {.shading = shading, .texture = shown, .color = color, .box = area, .radius = radius, .material = shaded}, area,
      {offset, offset + tiling});
}

}  // namespace engine
