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

/// The alpha of the node's picture or control. A node with neither keeps nothing waiting.
Routine FadeTo(Ref<Node> node, float alpha, Seconds duration, Ease ease = Ease::InOutSine);

/// Goes there and back for ever, `apply` getting the eased share of the way: 0 to 1 in `halfPeriod`, then back.
Routine YoYo(Ref<Node> node, Seconds halfPeriod, Ease ease, std::function<void(float)> apply);

/// Stops every tween of the node, where it stands.
void StopTweens(const Node& node);

}  // namespace engine
