/*
 * Answers where nodes and graphics lie on the screen, from the scene as it stands at the call. The
 * two list queries share one walk over the pieces of a newly built Scenery and turn its
 * bottom-first order round at the end. The single-node queries rest on LocalToScreen, whose
 * inverse takes a screen point back into the node's space.
 */
#include "engine/ui/ScreenQueries.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Scenery.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// Calls `visit(entry, worldToScreen, clip)` for each graphic that is drawn to the screen, bottom first.
template <class Visit>
void ForEachOnScreen(Visit visit) {
  const Scenery scenery;
  const auto visitView = [&](const Camera* camera) {
    const Affine toScreen = camera ? camera->WorldToPixels() : Affine();
    for (const Scenery::Piece& piece : scenery.Pieces()) {
      if (!piece.IsSeenBy(camera)) continue;
      for (const Scenery::Entry& entry : piece.graphics) visit(entry, toScreen, scenery.ClipOf(entry.clip, toScreen));
    }
  };
  for (const Camera* camera : scenery.ScreenCameras()) visitView(camera);
  // Pieces seen without a camera come last and unscaled, so they lie above whatever the cameras
  // show.
  visitView(nullptr);
}

}  // namespace

std::vector<Ref<Graphic>> GraphicsAt(Vec2 screenPoint) {
  std::vector<Ref<Graphic>> found;
  ForEachOnScreen([&](const Scenery::Entry& entry, const Affine& toScreen, const ClipRegion& clip) {
    if (!entry.blocksTaps || !entry.graphic->takesTaps || !clip.Contains(screenPoint)) return;
    const Node& node = entry.graphic->GetNode();
    // The point is tested in the node's own space, so a turned graphic is hit by its real
    // rectangle and not by its upright bounds.
    const std::optional<Affine> toLocal = (toScreen * node.ToWorld()).Inverse();
    if (toLocal && node.LocalRect().Contains(*toLocal * screenPoint)) found.emplace_back(entry.graphic);
  });
  std::ranges::reverse(found);
  return found;
}

std::vector<ShownGraphic> GraphicsOnScreen() {
  const Rect screen{{0, 0}, ScreenSize()};
  std::vector<ShownGraphic> found;
  ForEachOnScreen([&](const Scenery::Entry& entry, const Affine& toScreen, const ClipRegion& clip) {
    const Node& node = entry.graphic->GetNode();
    const Rect bounds = (toScreen * node.ToWorld()).Bounds(node.LocalRect());
    const Rect clipped = Intersection(screen, clip.box.value_or(screen));
    const Rect area = Intersection(bounds, clipped);
    if (HasArea(area)) found.push_back({entry.graphic, area, clipped, clip.box.has_value(), entry.alpha});
  });
  std::ranges::reverse(found);
  return found;
}

Affine LocalToScreen(const Node& node) {
  Canvas* canvas = Canvas::RootOf(node);
  // Fit comes before the canvas and the node are read, so that the result includes whatever it
  // changes.
  if (canvas) canvas->Fit();
  if (canvas && canvas->IsOverlay()) return node.ToWorld();
  // A canvas without a camera falls back to the main one. With no camera at all, world units count
  // as pixels.
  const Ref<Camera> camera = canvas && canvas->GetCamera() ? canvas->GetCamera() : Camera::Main();
  return camera ? camera->WorldToPixels() * node.ToWorld() : node.ToWorld();
}

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint) {
  const std::optional<Affine> toLocal = LocalToScreen(node).Inverse();
  return toLocal ? std::optional(*toLocal * screenPoint) : std::nullopt;
}

Rect ScreenRect(const Node& node) { return LocalToScreen(node).Bounds(node.LocalRect()); }

}  // namespace engine
