#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Blend.h"
#include "engine/render/Shader.h"

namespace engine {

class Texture;

/// Which shader colours the pixels.
enum class Shading {
  Picture,      ///< The texture times the colour.
  TwoPictures,  ///< The same, times a second texture at `Vertex::local`.
  Shape,        ///< A picture cut to a rounded rectangle, with a border.
  Glyph,        ///< A distance field.
};

enum class Stencil { Ignore, Clear, Write, Inside, Outside };

/// What two rectangles share; when they are apart, its `min` lies beyond its `max`.
inline Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
inline bool HasArea(const Rect& rect) { return rect.max.x > rect.min.x && rect.max.y > rect.min.y; }
inline Rect Grown(const Rect& rect, float margin) { return {rect.min - margin, rect.max + margin}; }

/// Eight bits a channel, multiplied by alpha.
uint32_t PackColor(Color color);

struct Vertex {
  /// In the target's own units, y up.
  Vec2 position;
  /// (0, 0) is the picture's lower left corner.
  Vec2 uv;
  /// Shapes: the distance from their centre. Two pictures: the second UV set.
  Vec2 local{0, 0};
  Vec2 halfSize{0, 0};
  float radius = 0;
  /// Shapes: the border's width. Glyphs: how far the edge moves out, as a share of the field.
  float border = 0;
  /// The width of the edge's fade, in the units of `border`.
  float softness = 0;
  uint32_t color = 0;
  uint32_t borderColor = 0;
  /// For shaders that read one, such as where a point lies on a capture of the screen; see `MeshModifier`.
  Vec2 uv2{0, 0};
};

/// Where drawing is allowed, in the target's units.
struct ClipRegion {
  std::optional<Rect> box;
  /// The innermost clipping rectangle that has round corners.
  Rect rounded;
  float radius = 0;

  bool Contains(Vec2 point) const;
  ClipRegion Narrowed(const Rect& area, float cornerRadius) const;
  bool operator==(const ClipRegion&) const = default;
};

/// All that triangles must share to be drawn together.
struct Paint {
  Shading shading = Shading::Picture;
  /// Null is plain white.
  std::shared_ptr<Texture> texture;
  std::shared_ptr<Texture> secondTexture;
  bool repeat = false;
  Blend blend = Blend::Normal;
  Stencil stencil = Stencil::Ignore;
  ClipRegion clip;
  /// A shader known by name, in place of `shading`. It reads `values`, in the order of its properties that are not
  /// textures, and its textures are `texture` and `secondTexture`.
  Shader shader;
  std::vector<Vec4> values;

  bool operator==(const Paint&) const = default;
};

/// One frame as plain data. Two equal lists give the same picture, so the second is not drawn.
class DrawList {
 public:
  struct Batch {
    Paint paint;
    /// Of both pictures together.
    uint32_t textureRevision = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    bool operator==(const Batch&) const = default;
  };

  struct Pass {
    /// Null is the screen.
    std::shared_ptr<Texture> target;
    Vec2 size{0, 0};
    std::optional<Color> clear;
    /// Applied to the whole target after the batches; 1 is a strong blur.
    float blur = 0;
    /// A light blur at the target's full resolution after the batches: the distance between its taps, in UV.
    Vec2 soften{0};
    std::vector<Batch> batches;
    bool operator==(const Pass&) const = default;
  };

  void Clear();
  void BeginPass(Pass pass);
  /// Adds a polygon as a fan around its first corner.
  void AddFan(const Paint& paint, std::span<const Vertex> corners);
  void AddTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const int> indices);
  void ClearStencil();
  /// Adds what another list drew into its passes, as if it had been drawn here: for an object's triangles, kept while
  /// nothing that they were made from changes.
  void Append(const DrawList& part);
  /// Notes how many of the texture's stored pixels a unit of the target shows where it is drawn; the most counts.
  void NoteDensity(const Texture& texture, float pixelsPerUnit);
  /// Notes the state of the textures, which writing the list may itself have changed by adding glyphs.
  void Finish();

  const std::vector<Pass>& Passes() const { return _passes; }
  const std::vector<Vertex>& Vertices() const { return _vertices; }
  const std::vector<uint32_t>& Indices() const { return _indices; }
  /// What `NoteDensity` heard. Equal vertices give equal densities, so lists compare without them.
  const std::map<const Texture*, float>& Densities() const { return _densities; }

  bool operator==(const DrawList& other) const;

 private:
  Batch& BatchFor(const Paint& paint);

  std::vector<Pass> _passes;
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  std::map<const Texture*, float> _densities;
};

}  // namespace engine
