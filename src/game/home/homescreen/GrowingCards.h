#pragma once

#include "engine/input/Collider.h"
#include "game/ui/widgets/SnapRow.h"

namespace engine {
class Camera;
class Image;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// The size of a carousel card, which changes by a step a frame. Growing and shrinking take turns: a card that leaves
/// the centre before it has fully grown keeps its size.
struct CardGrowth {
  static void Describe(engine::Schema<CardGrowth>& schema);

  /// Moves the card one step toward its size in or out of the centre, where it is also drawn on top.
  void Step(engine::Node& card, bool isCentred);

  // The resting scale, and the present one.
  float newX = 1;
  float newY = 1;
  float oldX = 1;
  float oldY = 1;
  float speedScale = 0;        ///< The step.
  float speedUvelichenie = 0;  ///< Of growth: the step, or 0 while it is off.
  float speedUmenshenie = 0;   ///< Of shrinking, likewise.
};

/// A card that grows, and shows its buttons, while it is in the middle of the camera's view.
class Newimage : public engine::Component {
 public:
  static void Describe(engine::Schema<Newimage>& schema);

 protected:
  void OnFrame() override;

 private:
  CardGrowth _growth;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Image> sp;
  engine::Ref<engine::Node> StartBtn;
  engine::Ref<engine::Node> RestartBtn;
};

/// A card that grows while a snap row says so, or while it is in an area tagged "Bg".
class nimgTest : public SnapItem, public engine::TriggerListener {
 public:
  static void Describe(engine::Schema<nimgTest>& schema);

  void OnOverlapBegin(engine::Collider& other) override;
  void OnOverlapEnd(engine::Collider& other) override;

 protected:
  void OnFrame() override;

 private:
  CardGrowth _growth;
  engine::Ref<engine::Image> img;
  engine::Ref<engine::Image> insideImg;
  engine::Ref<engine::SpriteRenderer> sp;
};

}  // namespace game
