#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

/// The bottom bar. A circle slides to the chosen button and stands in for its icon. Lists are in button order.
class ScriptForDownBar : public engine::Component {
 public:
  static void Describe(engine::Schema<ScriptForDownBar>& schema);

  /// "Get coordinates": selects a button.
  void GetKoordinate(int button);
  /// Changes the scene once the circle has had time to travel. Of several calls meanwhile, the last counts.
  void OpenScene(std::string nameScene);

  int startBtn = 0;  ///< Selected whenever the bar is switched on.

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  void AimAt(int button);
  void ShowInCircle(int button) const;
  engine::Routine SwapCircle();
  engine::Routine Leave(std::string scene);

  std::vector<engine::Ref<engine::Node>> points;
  std::vector<engine::Ref<engine::Animator>> AnimBtn;
  engine::Controller contrShow;
  engine::Controller contrHide;

  engine::Ref<engine::Node> Circle;
  float speed = 0;
  engine::Ref<engine::Image> spCircle;
  std::vector<std::shared_ptr<engine::Sprite>> newSpriteCircle;
  engine::Ref<engine::Image> imageForGlow;
  std::vector<std::shared_ptr<engine::Sprite>> newGlowSprite;
  engine::Ref<engine::Animator> AnimCircle;
  engine::Controller CircleShow;
  engine::Controller CircleHide;
  engine::Ref<engine::Node> panelHideScene;

  int oldNumdBtn = 0;
  int newNumdBtn = 0;
  engine::Vec3 newKooronate{0};  ///< Where the circle is going.
  bool startMove = false;
};

}  // namespace game
