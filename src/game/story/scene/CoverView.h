#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// How a picture on `picture` grows about the origin, and then moves, so that it covers `view`: it grows only as far
/// as a side of the view is longer than its own, and moves only as far as an edge of it would show.
struct Cover {
  float growth = 1;
  engine::Vec2 offset{0};
};
Cover CoverOf(const engine::Rect& picture, const engine::Rect& view);

/// Keeps a picture in the world over the whole of the camera's view: a cut-scene, drawn for the phone's screen and
/// on past its sides, fills a wider screen too. It grows and moves its own node, which holds the picture, so the
/// picture's own animation plays on undisturbed; it measures the picture at the scale it starts with.
class CoverView : public engine::Component {
 public:
  static void Describe(engine::Schema<CoverView>& schema);

 private:
  void OnStart() override;
  void OnLateFrame() override;

  engine::Ref<engine::SpriteRenderer> picture;
  /// The main camera when none is named.
  engine::Ref<engine::Camera> camera;

  engine::Vec3 _restScale{1};
};

}  // namespace game
