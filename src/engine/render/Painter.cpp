/*
 * Turns areas, fans and triangles into vertices in the target's units and adds them to a draw
 * list. Rectangles, sliced pictures and faded edges all end in `FillFan`, while free meshes go
 * through `FillTriangles`. Both make vertices with `VertexFor`, note how densely the brush's
 * textures are shown, pick the drawing state with `PaintFor`, let a modifier act, and only then
 * add the result. Clip, stencil, tint and modifier are read during each fill, so they must be set
 * before it.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "engine/render/ShaderMaterial.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// Enough for a full turn around a rectangle, in eighths.
constexpr size_t kMostFanPoints = 10;
constexpr float kSmallestSize = 1e-6f;
/// For pictures drawn in a way that is not measured, such as triangles, which may show them at any size.
constexpr float kUnknownDensity = std::numeric_limits<float>::infinity();

// The tolerance keeps rounding from turning a plain picture into a repeating one: 1.00005 still
// counts as inside, 1.001 does not.
bool LeavesPicture(Vec2 uv) {
  constexpr float kRounding = 1e-4f;
  return std::min(uv.x, uv.y) < -kRounding || std::max(uv.x, uv.y) > 1 + kRounding;
}

bool LeavesPicture(const Rect& uv) { return LeavesPicture(uv.min) || LeavesPicture(uv.max); }

// Goes around the outline, never across it, because a fan joins each point to the one before it.
std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

/// The most stored pixels that a unit of the target shows along any edge of the triangles.
float DensityOf(const std::vector<Vertex>& vertices, std::span<const int> indices, Vec2 storedSize) {
  float densest = 0;
  // Indexes left over after the last full triangle are ignored, and an empty list gives 0.
  for (size_t first = 0; first + 2 < indices.size(); first += 3) {
    for (size_t side = 0; side < 3; ++side) {
      const Vertex& from = vertices.at(indices[first + side]);
      const Vertex& to = vertices.at(indices[first + ((side + 1) % 3)]);
      const float shown = glm::length(to.position - from.position);
      // An edge that shrinks to a point is skipped, since it would divide by zero. Half of a
      // picture stored 200 pixels wide, shown along 50 units, gives 0.5 * 200 / 50 = 2.
      if (shown > kSmallestSize) densest = std::max(densest, glm::length((to.uv - from.uv) * storedSize) / shown);
    }
  }
  return densest;
}

}  // namespace

Painter Painter::Within(const Affine& toObject) const {
  Painter part = *this;
  // The order matters: a point goes through the part's own placement first, then through the
  // object's. Clip, stencil, tint and modifier come along with the copy.
  part._toTarget = _toTarget * toObject;
  return part;
}

Painter Painter::Into(DrawList& list) const {
  // A painter's list is a reference and cannot be changed in a copy, so a new painter is made and
  // its settings are carried over one by one. A setting added to the class has to be added here
  // too.
  Painter painter(list, _toTarget);
  painter.clip = clip;
  painter.stencil = stencil;
  painter.tint = tint;
  painter.modifier = modifier;
  return painter;
}

float Painter::UnitsPerPixel() const {
  constexpr float kSmallestScale = 1e-3f;
  // The longer axis decides: scales of 2 and 3 give 1/3. The lower bound keeps an object scaled to
  // nothing from dividing by zero, so the result is at most 1000.
  return 1 / std::max({glm::length(_toTarget.xAxis), glm::length(_toTarget.yAxis), kSmallestScale});
}

void Painter::Fill(const Brush& brush, const Rect& area, const Rect& uv) const { FillPart(brush, area, uv, area); }

void Painter::FillPart(const Brush& brush, const Rect& area, const Rect& uv, const Rect& part) const {
  Rect drawn = part;
  // Drawing can be cut down to the picture's content only where the picture is shown once, without
  // glyph shading or a border. `HasArea(uv)` also guards the division by the UV size in
  // `MapPoint`.
  if (brush.texture && brush.shading != Shading::Glyph && brush.border <= 0 && HasArea(uv) && !LeavesPicture(uv)) {
    const Rect content = brush.texture->Content();
    // With the whole picture on an area 100 wide, content from 0.25 to 0.75 leaves only 25 to 75
    // to draw.
    if (content != kWholePicture)
      drawn = Intersection(part, {MapPoint(content.min, uv, area), MapPoint(content.max, uv, area)});
  }
  // UVs are still worked out from `area`, not from `drawn`, so cutting never shifts or stretches
  // the picture.
  if (HasArea(drawn)) FillFan(brush, area, uv, CornersOf(drawn));
}

// Takes at most `kMostFanPoints` points; `at` throws beyond that. Points may lie outside the area,
// and their UVs then run on past `uv` in proportion.
void Painter::FillFan(const Brush& brush, const Rect& area, const Rect& uv, std::span<const Vec2> points) const {
  if (!HasArea(area)) return;
  std::array<Vertex, kMostFanPoints> vertices;
  size_t count = 0;
  for (const Vec2 point : points) {
    vertices.at(count++) = VertexFor(brush, {point, MapPoint(point, area, uv), MapPoint(point, area, kWholePicture)});
  }
  if (brush.texture) {
    // Compares stored pixels with the area's size on the target: half of a picture stored 512
    // wide, shown over 128 units, gives 256 / 128 = 2. The larger of both directions counts.
    const Vec2 shown = area.Size() * Vec2(glm::length(_toTarget.xAxis), glm::length(_toTarget.yAxis));
    const Vec2 density = glm::abs(uv.Size()) * brush.texture->StoredSize() / glm::max(shown, kSmallestSize);
    _list.NoteDensity(*brush.texture, std::max(density.x, density.y));
  }
  if (brush.secondTexture) _list.NoteDensity(*brush.secondTexture, kUnknownDensity);
  const Paint paint = PaintFor(brush, LeavesPicture(uv));
  // Must come before `AddFan`: it changes these vertices in place, and the copies it adds lie
  // behind only because they enter the list first. Empty indexes tell it that this is a fan.
  if (modifier) Modify(paint, std::span(vertices).first(count), {});
  _list.AddFan(paint, std::span(vertices).first(count));
}

// Cuts the area into three by three cells, each with its own stretch of the picture. The brush
// must have a texture, since its size turns the border into UVs.
void Painter::FillSliced(const Brush& brush, const Rect& area, Vec4 border, float borderScale,
                         const Rect& shown) const {
  if (!HasArea(area)) return;
  const Vec2 low(border.x, border.y);
  const Vec2 high(border.z, border.w);
  const Vec2 room = area.Size() / glm::max(low + high, 1e-6f);
  // Shrinks the border where opposite sides would overlap: 20 + 20 on an area 30 wide gives 0.75,
  // so each side takes 15 and the middle column vanishes. Both directions share one scale, so
  // corners keep their proportions.
  const float scale = std::min({borderScale, room.x, room.y});
  const Vec2 size = brush.texture->Size();
  const std::array points = {area.min, area.min + low * scale, area.max - high * scale, area.max};
  const std::array uvs = {Vec2(0), low / size, 1.f - high / size, Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell{{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}};
      const Rect uv{{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}};
      FillPart(brush, cell, uv, Intersection(cell, shown));
    }
  }
}

void Painter::FillTriangles(const Brush& brush, std::span<const Corner> corners, std::span<const int> indices) const {
  std::vector<Vertex> vertices;
  bool repeat = false;
  for (const Corner& corner : corners) {
    vertices.push_back(VertexFor(brush, corner));
    // One corner outside the picture, in either UV set, makes the whole mesh repeat.
    repeat |= LeavesPicture(corner.uv) || LeavesPicture(corner.secondUv);
  }
  if (brush.texture) _list.NoteDensity(*brush.texture, DensityOf(vertices, indices, brush.texture->StoredSize()));
  if (brush.secondTexture) _list.NoteDensity(*brush.secondTexture, kUnknownDensity);
  const Paint paint = PaintFor(brush, repeat);
  if (modifier) Modify(paint, vertices, indices);
  _list.AddTriangles(paint, vertices, indices);
}

void Painter::Modify(const Paint& paint, std::span<Vertex> vertices, std::span<const int> indices) const {
  modifier->ModifyVertices(vertices);
  // Copies are made from the vertices as already modified, each moved from there and not from the
  // copy before it. The first one listed lies furthest back.
  for (const VertexModifier::Copy& copy : modifier->CopiesBehind()) {
    const Vec2 shift = _toTarget.Direction(copy.offset);
    std::vector<Vertex> moved(vertices.begin(), vertices.end());
    for (Vertex& vertex : moved) {
      // The top byte of a packed colour is its alpha, with the painter's tint already in it. A
      // half-transparent vertex under a copy colour of alpha 0.8 gives about 0.4.
      const float alpha = copy.keepsAlpha ? static_cast<float>(vertex.color >> 24) / 255 : 1;
      vertex.position += shift;
      vertex.color = vertex.borderColor = PackColor(copy.color.WithAlpha(copy.color.a * alpha));
    }
    indices.empty() ? _list.AddFan(paint, moved) : _list.AddTriangles(paint, moved, indices);
  }
}

void Painter::FillBeyond(const Brush& brush, const Rect& area, const Rect& uv, Vec4 reach) const {
  reach = glm::max(reach, Vec4(0));
  if (!brush.texture || !HasArea(area) || reach == Vec4(0)) return;
  // Made once, on the first call that gets this far, and kept, because the brush only points to
  // it.
  static const ShaderMaterial kFaded(Shader::Find("Picture/FadedEdge"));
  const Brush faded{.shading = Shading::Shape,
                    .texture = brush.texture,
                    .blend = brush.blend,
                    .color = brush.color,
                    .box = area,
                    .material = &kFaded};
  const float left = area.min.x - reach.x;
  const float right = area.max.x + reach.z;
  // The bottom and top strips take in the corners, while the left and right ones keep to the
  // area's height, so no strip overlaps another and nothing is blended twice.
  const std::array sides = {
      Rect{{left, area.min.y}, {area.min.x, area.max.y}}, Rect{{left, area.min.y - reach.y}, {right, area.min.y}},
      Rect{{area.max.x, area.min.y}, {right, area.max.y}}, Rect{{left, area.max.y}, {right, area.max.y + reach.w}}};
  for (const Rect& side : sides) {
    if (HasArea(side)) FillFan(faded, area, uv, CornersOf(side));
  }
}

Paint Painter::PaintFor(const Brush& brush, bool repeat) const {
  // A material without a shader falls through to the brush's own shading. With one, the second
  // texture comes from the material alone.
  if (brush.material && brush.material->shader) {
    const auto [texture, secondTexture] = brush.material->TexturesInOrder();
    return {.shading = Shading::Shape,
            .texture = texture ? texture : brush.texture,
            .secondTexture = secondTexture,
            .blend = brush.blend,
            .stencil = stencil,
            .clip = clip,
            .shader = brush.material->shader,
            .values = brush.material->ValuesInOrder()};
  }
  return {.shading = brush.shading,
          .texture = brush.texture,
          .secondTexture = brush.secondTexture,
          .repeat = repeat,
          .blend = brush.blend,
          .stencil = stencil,
          .clip = clip};
}

Vertex Painter::VertexFor(const Brush& brush, const Corner& corner) const {
  Color color = brush.color;
  if (brush.bottomColor) {
    // Height is 0 at the bottom of the box and 1 at its top, so a quarter of the way up takes a
    // quarter of `color`. Clamping gives points outside the box the nearer end's colour.
    const float height = MapPoint(corner.position, brush.box, kWholePicture).y;
    color = Lerp(*brush.bottomColor, brush.color, std::clamp(height, 0.f, 1.f));
  }
  // `rimStrength` is spread in its own order over `halfSize`, `border` and `softness`, so the
  // brush's own radius, border and softness play no part here.
  if (brush.shading == Shading::TwoPictures) {
    // The rim travels in the fields that only shapes use.
    return {.position = _toTarget * corner.position,
            .uv = corner.uv,
            .local = corner.secondUv,
            .halfSize = {brush.rimStrength.x, brush.rimStrength.y},
            .radius = brush.rimReach,
            .border = brush.rimStrength.z,
            .softness = brush.rimStrength.w,
            .color = PackColor(color * tint)};
  }
  const Vec2 halfSize = brush.box.Size() / 2.f;
  const bool isShape = brush.shading == Shading::Shape || brush.material;
  // The radius is capped at half the shorter side: 30 on a box of 100 by 20 becomes 10.
  return {.position = _toTarget * corner.position,
          .uv = corner.uv,
          .local = isShape ? corner.position - brush.box.Center() : corner.secondUv,
          .halfSize = halfSize,
          .radius = std::min({brush.radius, halfSize.x, halfSize.y}),
          .border = brush.border,
          .softness = brush.softness,
          .color = PackColor(color * tint),
          .borderColor = brush.border > 0 ? PackColor(brush.borderColor * tint) : 0};
}

}  // namespace engine
