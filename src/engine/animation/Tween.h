#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Node.h"

/// Changes over time, as routines of their node: they can be awaited or stopped, and end when it is switched off.
namespace engine {

/// Calls `apply` now and on each frame with the eased share of the way, last with 1.
Routine Tween(Ref<Node> node, Seconds duration, Ease ease, std::function<void(float)> apply);

/// Each of these replaces a running tween of its own kind on the node. Values are local.
Routine MoveTo(Ref<Node> node, Vec3 position, Seconds duration, Ease ease = Ease::OutQuad);
Routine SlideTo(Ref<Node> node, Vec2 offset, Seconds duration, Ease ease = Ease::OutQuad);
Routine ScaleTo(Ref<Node> node, Vec3 scale, Seconds duration, Ease ease = Ease::OutQuad);
Routine RotateTo(Ref<Node> node, Vec3 degrees, Seconds duration, Ease ease = Ease::OutQuad);

}  // namespace engine
