#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

/// Where a camera that would stand at `wanted` goes so that its view, `halfWidth` to either side, stays on a place
/// that reaches from `left` to `right`. A place narrower than the view leaves it at `wanted`.
float ViewXOnPlace(float wanted, float halfWidth, float left, float right);

/// How many times a place `placeWidth` wide must grow so that it reaches as far past the sides of a view
/// `viewWidth` wide as it reaches past those of a phone's view, `phoneWidth` wide. A place never shrinks.
float PlaceGrowth(float placeWidth, float viewWidth, float phoneWidth);

/// Keeps the story camera's view on the place. Places are drawn for a phone's view, with their frames and the room for
/// the rig's pans beyond its sides; a tablet's view, as high but wider, would see the frames and past the edges. So on
/// a wider screen each place grows until it reaches as far past the view as it does on a phone, and should a pan
/// still reach an edge, the camera steps aside by as much as it would show.
class ViewOnPlace : public engine::Component {
 public:
  static void Describe(engine::Schema<ViewOnPlace>& schema);

 private:
  void OnStart() override;
  void OnLateFrame() override;
  /// The topmost place's backdrop; nothing while that is a cut-scene.
  engine::Ref<engine::Node> TopBackdrop() const;
  void Grow(const engine::Ref<engine::Node>& backdrop);

  engine::Ref<engine::Camera> camera;
  /// Holds the shown places, each with its backdrop named "Far", and cut-scenes; the last one is on top.
  engine::Ref<engine::Node> places;

  float _ownX = 0;       ///< Where the camera stands when nothing shows past an edge.
  float _restScale = 1;  ///< Of the places, in the world, while the rig rests.
  /// The pictures of the places that have grown, each once.
  std::vector<engine::Ref<engine::Node>> _grown;
};

}  // namespace game
