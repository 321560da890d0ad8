#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

/// Where a camera that would stand at `wanted` goes so that its view, `halfWidth` to either side, stays on a place
/// that reaches from `left` to `right`. A place narrower than the view leaves it at `wanted`.
float ViewXOnPlace(float wanted, float halfWidth, float left, float right);

/// Keeps the story camera's view on the place. The rig's pans are written for a phone, and a tablet's wider view
/// would see past the place's edges; the camera then steps aside by as much as they would show.
class ViewOnPlace : public engine::Component {
 public:
  static void Describe(engine::Schema<ViewOnPlace>& schema);

 private:
  void OnStart() override;
  void OnLateFrame() override;
  /// The world's x from the left to the right edge of the topmost place's backdrop; nothing while that is a cut-scene.
  std::optional<engine::Vec2> PlaceSpan() const;

  engine::Ref<engine::Camera> camera;
  /// Holds the shown places, each with its backdrop named "Far", and cut-scenes; the last one is on top.
  engine::Ref<engine::Node> places;

  float _ownX = 0;  ///< Where the camera stands when nothing shows past an edge.
};

}  // namespace game
