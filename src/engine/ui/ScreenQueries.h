#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Graphic.h"

/// Where things are on the screen. None of this needs a frame to have been drawn.
namespace engine {

/// The graphics that take a tap at a screen point, topmost first.
std::vector<Ref<Graphic>> GraphicsAt(Vec2 screenPoint);

struct ShownGraphic {
  Ref<Graphic> graphic;
  /// The part of its rectangle that clipping and the screen's edges leave.
  Rect area;
  /// The part of the screen that clipping leaves: the whole screen for a graphic that nothing clips.
  Rect clip;
  /// Whether something clips it, beside the screen's edges.
  bool isClipped = false;
  /// Of its groups; its own colour is not counted.
  float alpha = 1;
};
/// Every running graphic of which some part lies on the screen, topmost first.
std::vector<ShownGraphic> GraphicsOnScreen();

/// From a node's own space to the screen, through its canvas or else the main camera.
Affine LocalToScreen(const Node& node);
/// Nothing when the node is scaled to nothing.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint);
/// The upright bounds of a node's rectangle on the screen.
Rect ScreenRect(const Node& node);

}  // namespace engine
