/*
 * Gathers a frame as passes of batches over one shared set of vertices and indices, and compares
 * two such frames. Triangles are added by choosing a batch through BatchFor first and appending
 * indices after, because a new batch takes its start from their count. BeginPass must come before
 * anything is drawn, and Finish after the last addition and before a comparison.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Texture.h"

namespace engine {

uint32_t PackColor(Color color) {
  const float alpha = std::clamp(color.a, 0.f, 1.f);
  const auto byte = [&](float channel) {
    return static_cast<uint32_t>(std::clamp(channel, 0.f, 1.f) * alpha * 255 + 0.5f);
  };
  // Red is the lowest byte, and `byte(1)` is alpha itself: (1, 0.5, 0, 0.5) packs to 0x80004080.
  return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(1) << 24;
}

bool ClipRegion::Contains(Vec2 point) const {
  if (box && !box->Contains(point)) return false;
  if (radius <= 0) return true;
  // Measured from the centre of the nearest corner's arc. In a 100 by 100 area with radius 20, a
  // point (45, 45) from the middle gives (15, 15), of length 21.2, and is outside; (45, 0) gives
  // 15 and is inside.
  const Vec2 intoCorner = glm::abs(point - rounded.Center()) - rounded.Size() / 2.f + radius;
  return glm::length(glm::max(intoCorner, 0.f)) <= radius;
}

ClipRegion ClipRegion::Narrowed(const Rect& area, float cornerRadius) const {
  ClipRegion clip = *this;
  clip.box = box ? Intersection(*box, area) : area;
  // Square corners keep the outer rounding. Round ones replace it, so an outer clip then acts only
  // through `box`.
  if (cornerRadius > 0) {
    clip.rounded = area;
    clip.radius = std::min({cornerRadius, area.Size().x / 2, area.Size().y / 2});
  }
  return clip;
}

void DrawList::Clear() {
  _passes.clear();
  _vertices.clear();
  _indices.clear();
  _densities.clear();
}

void DrawList::BeginPass(Pass pass) { _passes.push_back(std::move(pass)); }

void DrawList::AddFan(const Paint& paint, std::span<const Vertex> corners) {
  Batch& batch = BatchFor(paint);
  const auto first = static_cast<uint32_t>(_vertices.size());
  _vertices.insert(_vertices.end(), corners.begin(), corners.end());
  // Four corners give (0, 1, 2) and (0, 2, 3); fewer than three add no triangle.
  for (uint32_t corner = 2; corner < corners.size(); ++corner) {
    _indices.insert(_indices.end(), {first, first + corner - 1, first + corner});
    batch.indexCount += 3;
  }
}

void DrawList::AddTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const int> indices) {
  BatchFor(paint).indexCount += indices.size();
  const auto first = static_cast<uint32_t>(_vertices.size());
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  for (const int index : indices) _indices.push_back(first + index);
}

void DrawList::Append(const DrawList& part) {
  const auto first = static_cast<uint32_t>(_vertices.size());
  // The part's passes are flattened into the current one. Its indices count from its own first
  // vertex, hence the shift by `first`, taken before its vertices are added.
  for (const Pass& pass : part._passes) {
    for (const Batch& batch : pass.batches) {
      BatchFor(batch.paint).indexCount += batch.indexCount;
      const auto indices = std::span(part._indices).subspan(batch.firstIndex, batch.indexCount);
      for (const uint32_t index : indices) _indices.push_back(first + index);
    }
  }
  _vertices.insert(_vertices.end(), part._vertices.begin(), part._vertices.end());
  for (const auto& [texture, density] : part._densities) NoteDensity(*texture, density);
}

void DrawList::NoteDensity(const Texture& texture, float pixelsPerUnit) {
  float& densest = _densities[&texture];
  densest = std::max(densest, pixelsPerUnit);
}

// An empty batch, which holds the clear's place between the draws around it.
void DrawList::ClearStencil() { BatchFor({.stencil = Stencil::Clear}); }

void DrawList::Finish() {
  for (Pass& pass : _passes) {
    for (Batch& batch : pass.batches) {
      // Either picture may change, or come back from rest.
      batch.textureRevision = 0;
      for (const Texture* texture : {batch.paint.texture.get(), batch.paint.secondTexture.get()}) {
        if (texture) batch.textureRevision += texture->Revision();
      }
    }
  }
}

DrawList::Batch& DrawList::BatchFor(const Paint& paint) {
  std::vector<Batch>& batches = _passes.back().batches;
  // Only the last batch is tried, which keeps the drawing order: paints A, B, A make three
  // batches.
  if (batches.empty() || batches.back().paint != paint) {
    batches.push_back({.paint = paint, .firstIndex = static_cast<uint32_t>(_indices.size())});
  }
  return batches.back();
}

bool DrawList::operator==(const DrawList& other) const {
  return _passes == other._passes && _indices == other._indices && _vertices.size() == other._vertices.size() &&
         (_vertices.empty() ||
          std::memcmp(_vertices.data(), other._vertices.data(), _vertices.size() * sizeof(Vertex)) == 0);
}

}  // namespace engine
