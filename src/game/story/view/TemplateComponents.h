#pragma once

#include <array>
#include <vector>

#include "engine/async/Task.h"
#include "engine/render/Material.h"
#include "game/story/view/InkBoundComponent.h"

namespace engine {
class Animator;
class Button;
class Camera;
class Mesh;
}  // namespace engine

namespace game {

// Components that prepare a location, cut-scene or effect template when it appears.

/// "Switch layers on": hands an older location's layers to the controller.
class VkluchitSloi : public InkBoundComponent {
 public:
  static void Describe(engine::Schema<VkluchitSloi>& schema);

  std::vector<engine::Ref<engine::Node>> ObjectForInk;

 protected:
  void Apply(const InkVariables& vars) override;
};

/// "Take the material for scrolling": gives up to four meshes theirs.
class VzyatMaterialDlyaProkrutki : public engine::Component {
 public:
  static void Describe(engine::Schema<VzyatMaterialDlyaProkrutki>& schema);

  engine::Material MatOne, MatTwo, MatThree, MatFour;
  engine::Ref<engine::Mesh> GoMAtOne, GoMAtTwo, GoMAtThree, GoMAtFour;

 protected:
  void OnEnable() override;
};

/// Starts the built-in rocking of the witch's hut on an animator.
class ZapuskBoneAnimation : public engine::Component {
 public:
  static void Describe(engine::Schema<ZapuskBoneAnimation>& schema);

  engine::Ref<engine::Animator> GO;

 protected:
  void OnEnable() override;

 private:
  engine::Routine StartShortly();
};

/// "Camera movement": moves an object, once, to where the script wants the camera.
class DvizhenieCameri : public InkBoundComponent {
 public:
  static void Describe(engine::Schema<DvizhenieCameri>& schema);

  engine::Ref<engine::Camera> cam;                  ///< Each step starts from its position.
  engine::Ref<engine::Node> loc;                    ///< What is moved.
  engine::Ref<engine::Node> ActivateDvizhPriblizh;  ///< Hidden on arrival.
  bool vkuchit = false;                             ///< It is moving.
  float speed = 0;
  engine::Vec3 endPoint{0};  ///< The script gives its x.

 protected:
  void Apply(const InkVariables& vars) override;
  void OnFrame() override;
};

/// "Wheel movement": spins its node.
class DvizhenieKoles : public engine::Component {
 public:
  static void Describe(engine::Schema<DvizhenieKoles>& schema);

  float speedKoleso = 0;  ///< Degrees a second.

 protected:
  void OnFrame() override;
};

/// Frees the network-error panel's retry button whenever the panel opens.
class EnableBtnOshipbkaSeti : public engine::Component {
 public:
  static void Describe(engine::Schema<EnableBtnOshipbkaSeti>& schema);

  engine::Ref<engine::Button> btnOshibkaSeti;

 protected:
  void OnEnable() override;
};

/// Logs presses of the space key, to show that a keyboard reaches the game.
class TestKeyboardInput : public engine::Component {
 protected:
  void OnFrame() override;
};

}  // namespace game
