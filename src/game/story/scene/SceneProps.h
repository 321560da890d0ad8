#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "game/story/view/InkBoundComponent.h"

namespace engine {
class Animator;
class Image;
class Sprite;
}  // namespace engine

namespace game {

class ProgressService;

// Props of locations and outfits that follow the script's variables.

/// "Hand the object to the Ink script": registers a location's appearing object.
class PeredachaJbjectInInkSkript : public InkBoundComponent {
 public:
  static void Describe(engine::Schema<PeredachaJbjectInInkSkript>& schema);

  engine::Ref<engine::Node> ObjectForInk;  ///< Carries an animator.

 protected:
  void Apply(const InkVariables& vars) override;
};

/// Drives a vehicle along its own x axis, for five seconds after it is first enabled.
class CarGo : public engine::Component {
 public:
  static void Describe(engine::Schema<CarGo>& schema);

  float speed = 0;
  engine::Ref<engine::Animator> CarAnimator;
  engine::Ref<engine::Animator> Koleso1RigtAnimator;  ///< The wheels.
  engine::Ref<engine::Animator> Koleso2RigtAnimator;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Routine Drive();
  void SetAnimated(bool isAnimated);
};

/// The trigger of a location's vehicle sequence ("avtobus": bus). It plays the step that the script asks for.
class ActivAvtobus : public InkBoundComponent {
 public:
  static void Describe(engine::Schema<ActivAvtobus>& schema);

  engine::Ref<engine::Node> Activator;  ///< The controller switches it on for each step.
  engine::Ref<CarGo> carGo;
  engine::Ref<engine::Node> JackCar;
  engine::Ref<engine::Node> kust;  ///< A bush.

 protected:
  void Apply(const InkVariables& vars) override;

 private:
  engine::Routine HideActivator();
  engine::Routine EndStep();
};

/// "Check the bus and Jack's car": puts the two where an earlier sequence left them.
class ProverkaAVtobusKarJack : public InkBoundComponent {
 public:
  static void Describe(engine::Schema<ProverkaAVtobusKarJack>& schema);

  engine::Ref<engine::Node> Avtobus;
  engine::Ref<engine::Node> CarJack;

 protected:
  void Apply(const InkVariables& vars) override;
};

/// Shows its target while a variable is 0, and hides it while that is 1.
class EnableObjectFromVariableInInk : public InkBoundComponent {
 public:
  static void Describe(engine::Schema<EnableObjectFromVariableInInk>& schema);

  std::string VariableName;
  engine::Ref<engine::Node> Target;

 protected:
  void Apply(const InkVariables& vars) override;
};

/// Whether a saved Ink state holds the variable with the value 1.
bool SavedStateHasFlag(std::string_view state, std::string_view variable);

/// Picks a picture by a variable: of the running story, or else as a flag in story 8's save.
class SelectSpriteByVariable : public InkBoundComponent {
 public:
  static void Describe(engine::Schema<SelectSpriteByVariable>& schema);

  std::string VariableFromInk;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  engine::Ref<engine::Image> spriteRenderer;
  bool inHistory = false;

 protected:
  void OnEnable() override;
  void Apply(const InkVariables& vars) override;

 private:
  engine::Inject<ProgressService> _progressService;
};

/// Tells the scene that shows the hero that this is now the instance of her outfit, hairstyle or accessory.
class TemplateDressHairFindMyInk : public engine::Component {
 public:
  static void Describe(engine::Schema<TemplateDressHairFindMyInk>& schema);

  bool Dress = false;
  bool Hair = false;
  bool Accesuar = false;

 protected:
  void OnEnable() override;
};

}  // namespace game
