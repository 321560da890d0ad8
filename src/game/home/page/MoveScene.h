#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace game {

/// Brings the story page in as a picture that slides into place, and then hands the screen to the scene's own camera.
class MoveScene : public engine::Component {
 public:
  static void Describe(engine::Schema<MoveScene>& schema);

 private:
  void OnStart() override;
  void OnFrame() override;
  engine::Routine StartMovingLater();
  void MoveTowards(engine::Vec2 end) const;
  void HandOver();

  engine::Ref<engine::Camera> cam;
  /// The first is the background.
  std::vector<engine::Ref<engine::Canvas>> allCanvasInScene;
  /// Carries a `DrawGroup`.
  engine::Ref<engine::Node> parentForCover;
  /// The picture, the canvas at whose position it comes to rest, and the camera that shows both.
  engine::Ref<engine::Node> goRawImage;
  engine::Ref<engine::Node> CanvasRawImage;
  engine::Ref<engine::Node> cameraForRawImage;
  float speedMove = 0;  ///< World units a second.

  bool startMoveloc = false;  ///< The picture is moving.
  bool thisScene = false;     ///< The slide is over.
};

}  // namespace game
