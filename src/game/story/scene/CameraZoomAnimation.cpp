/*
 * Zooms by moving and scaling its own node over the same time and with the same curve, so that
 * both end together. The node's z position and z scale stay as they are.
 */
#include "game/story/scene/CameraZoomAnimation.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"

namespace game {
namespace {
constexpr int kEased = 1;
constexpr int kLinear = 2;
}  // namespace

REGISTER_COMPONENT(CameraZoomAnimation);

void CameraZoomAnimation::Describe(engine::Schema<CameraZoomAnimation>& schema) {
  schema.Field("maxZoom", &CameraZoomAnimation::maxZoom);
}

void CameraZoomAnimation::SetZoom(float zoomTime, float x, float y, float z, int smoothnessZoomType) {
  // An unknown curve returns before either tween starts.
  if (smoothnessZoomType != kEased && smoothnessZoomType != kLinear) return;
  const engine::Ease ease = smoothnessZoomType == kLinear ? engine::Ease::Linear : engine::Ease::Smooth;
  engine::Node& node = GetNode();
  engine::MoveTo(node, {x, y, node.LocalPosition().z}, engine::Seconds(zoomTime), ease);
  // With `maxZoom` 1.5, a `z` of 2 scales x and y to 3. The scale is absolute, so repeated calls
  // do not add up.
  engine::ScaleTo(node, {maxZoom * z, maxZoom * z, node.Scale().z}, engine::Seconds(zoomTime), ease);
}

}  // namespace game
