#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Moves and scales its node for a zoom.
class CameraZoomAnimation : public engine::Component {
 public:
  static void Describe(engine::Schema<CameraZoomAnimation>& schema);

  /// Starts a move to (x, y) and to `z` times `maxZoom`. Curve 1 eases, 2 is linear, and any other moves nothing.
  void SetZoom(float zoomTime, float x, float y, float z, int smoothnessZoomType);

  float maxZoom = 1;
};

}  // namespace game
