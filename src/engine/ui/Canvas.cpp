/*
 * Keeps the node of an outermost canvas filling the screen or its camera's view. Fit does this on
 * enabling, on each late frame and after the setters: ScaleFactor gives the pixels per unit,
 * PixelSize divided by it gives the node's size, and Place writes size, scale and position where
 * they differ. Canvases in the world, inactive ones and those inside another canvas are left
 * alone.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Schema.h"
#include "engine/scene/TreeChanges.h"

namespace engine {
namespace {

constexpr float kSmallestScale = 1e-6f;

/// Writing an equal value would make the whole tree below work out its placement again.
template <class Vector>
bool Differs(Vector a, Vector b) {
  // The tolerance grows with the value: for a length of 2000 it is 0.002, and below 1 it stays at
  // a millionth.
  return glm::length(a - b) > kSmallestScale * std::max(glm::length(b), 1.f);
}

void Place(Node& node, Vec2 size, Vec3 position, float unit) {
  const Vec2 outerScale = node.Parent() ? Vec2(node.Parent()->WorldScale()) : Vec2(1);
  // Under a parent scaled to nearly nothing the division below would blow up, so the node stays as
  // it is.
  if (std::abs(outerScale.x * outerScale.y) < kSmallestScale * kSmallestScale) return;
  // Cancels the parent's scale, so that one unit of the node measures unit in the world: under a
  // parent scaled by 2, a unit of 3 needs 1.5.
  const Vec3 scale(unit / outerScale, 1);
  if (node.Pivot() != Vec2(0.5f)) node.SetPivot(Vec2(0.5f));
  if (Differs(node.Size(), size)) node.SetSize(size);
  if (node.Scale() != scale) node.SetScale(scale);
  // X and y are also compared alone, because a large z would widen the tolerance and hide a small
  // move across the screen.
  if (Differs(Vec2(node.WorldPosition()), Vec2(position)) || Differs(node.WorldPosition(), position)) {
    node.SetWorldPosition(position);
  }
}

}  // namespace

REGISTER_COMPONENT(Canvas);

void Canvas::Describe(Schema<Canvas>& schema) {
  schema.Extends<Sorted>();
  schema.Field("mode", &Canvas::_mode);
  schema.Field("camera", &Canvas::_camera);
  schema.Field("scaleFactor", &Canvas::_scaleFactor);
  schema.Field("referenceHeight", &Canvas::_referenceHeight);
  schema.Field("leastWidth", &Canvas::_leastWidth);
  schema.Field("referenceResolution", &Canvas::_referenceResolution);
  schema.Field("match", &Canvas::_match);
  schema.Field("planeDistance", &Canvas::planeDistance);
  schema.Field("overrideSorting", &Canvas::overrideSorting);
}

Canvas* Canvas::RootOf(const Node& node) {
  Canvas* root = node.As<Canvas>();
  for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
    if (auto* canvas = above->As<Canvas>()) root = canvas;
  }
  return root;
}

void Canvas::SetMode(CanvasMode mode) {
  _mode = mode;
  Fit();
}

void Canvas::SetCamera(Ref<Camera> camera) {
  _camera = std::move(camera);
  Fit();
}

bool Canvas::IsRoot() const {
  // Which canvas is outermost changes only with the links between nodes and their components, which the count sees.
  if (const std::uint64_t changes = TreeChanges::Count(); _rootFoundAt != changes) {
    _isRoot = RootOf(GetNode()) == this;
    _rootFoundAt = changes;
  }
  return _isRoot;
}

bool Canvas::IsOverlay() const { return _mode == CanvasMode::Overlay || (_mode == CanvasMode::Camera && !_camera); }

Vec2 Canvas::PixelSize() const { return _mode == CanvasMode::Camera && _camera ? _camera->PixelSize() : ScreenSize(); }

// A reference height comes first, then a reference resolution, then the fixed factor. On a screen
// of 1000 by 2000, a reference height of 1000 gives 2, but a least width of 800 lowers that to
// 1.25. The result stays above zero, since Fit divides by it.
float Canvas::ScaleFactor() const {
  if (_referenceHeight > 0) {
    const Vec2 pixels = PixelSize();
    const float byHeight = pixels.y / _referenceHeight;
    return std::max(_leastWidth > 0 ? std::min(byHeight, pixels.x / _leastWidth) : byHeight, kSmallestScale);
  }
  if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0) return std::max(_scaleFactor, kSmallestScale);
  const Vec2 scales = glm::max(PixelSize() / _referenceResolution, kSmallestScale);
  const float match = std::clamp(_match, 0.f, 1.f);
  // Averaging logarithms gives the geometric mean: scales of 2 and 8 with a match of 0.5 give 4,
  // not 5.
  return std::exp(std::lerp(std::log(scales.x), std::log(scales.y), match));
}

void Canvas::SetReferenceResolution(Vec2 size, float match) {
  _referenceResolution = size;
  _match = match;
  // A reference height left standing would take precedence over the new resolution.
  _referenceHeight = 0;
  Fit();
}

void Canvas::SetScaleFactor(float factor) {
  _scaleFactor = factor;
  _referenceHeight = 0;
  Fit();
}

void Canvas::Fit() {
  Node& node = GetNode();
  if (_mode == CanvasMode::World || !node.IsActive() || !IsRoot()) return;
  const Vec2 size = PixelSize() / ScaleFactor();
  if (IsOverlay()) return Place(node, size, Vec3(PixelSize() / 2.f, 0), ScaleFactor());

  const Node& eye = _camera->GetNode();
  if (eye.IsWithin(node)) return;  // It would chase its own camera.
  // A canvas beneath its camera already turns with it.
  if (!node.IsWithin(eye) && node.Rotation() != eye.Rotation()) node.SetRotation(eye.Rotation());
  // The camera is set here, since a canvas without one was placed as an overlay above. The unit
  // makes the canvas as high as the view.
  Place(node, size, eye.WorldPosition() + Vec3(0, 0, planeDistance), _camera->ViewSize().y / size.y);
}

}  // namespace engine
