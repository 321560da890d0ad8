#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "game/story/view/InkBoundComponent.h"

namespace engine {
class Skeleton;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ArrayEmociiGG;

// Components that adapt a template to the player's choice of face, eyes, hair and wardrobe.

struct HeroLook {
  /// From the story's variables; or from the preferences, for a template that is shown outside the story.
  static HeroLook Current();

  int face = 0;
  int wardrobe = 0;
  int eyes = 0;
  std::optional<int> hairColor;
};

/// Picks a skeleton's skin, named "face-wardrobe-eyes" with 0 for what does not vary.
class ChangeSkinSpine : public engine::Component {
 public:
  static void Describe(engine::Schema<ChangeSkinSpine>& schema);

  engine::Ref<engine::Skeleton> skeletonAnimation;  ///< The node's own, unless given.
  bool isEyesChanged = false;
  bool isGarderodChanged = false;  ///< The skins differ by wardrobe.
  std::string nameSkin;

 protected:
  void OnEnable() override;
};

/// One face's pictures by eye number.
struct NewEyesForSprite {
  static void Describe(engine::Schema<NewEyesForSprite>& schema);

  std::vector<std::shared_ptr<engine::Sprite>> spriteEyes;
};

/// One face's objects by eye number.
struct NumEyesInInk {
  static void Describe(engine::Schema<NumEyesInInk>& schema);

  std::vector<engine::Ref<engine::Node>> GOnumEyesInInk;
};

/// One wardrobe's objects by face number.
struct NumFaceInInk {
  static void Describe(engine::Schema<NumFaceInInk>& schema);

  std::vector<engine::Ref<engine::Node>> GOnumFaceInInk;
  std::vector<NumEyesInInk> numEyesInInk;
};

/// Picks pictures and switches objects on. An empty list is passed over.
class ChangeSkinSprite : public engine::Component {
 public:
  static void Describe(engine::Schema<ChangeSkinSprite>& schema);

  engine::Ref<engine::SpriteRenderer> sRenderer;  ///< The node's own, unless given.
  std::vector<std::shared_ptr<engine::Sprite>> spriteFace;
  std::vector<std::shared_ptr<engine::Sprite>> spriteEyes;  ///< Shown in place of the face's picture.
  engine::Ref<engine::SpriteRenderer> sRendererEyes;
  std::vector<NewEyesForSprite> _NewEyesForSprite;  ///< By face.
  engine::Ref<engine::SpriteRenderer> sRendererHair;
  std::vector<std::shared_ptr<engine::Sprite>> _NewHairForSprite;  ///< By hair colour.
  bool boolGO = false;                                             ///< It has objects to switch on.
  std::vector<engine::Ref<engine::Node>> objectsSwitchGardeob;     ///< By wardrobe.
  std::vector<NumFaceInInk> SwitchGarderob;                        ///< By wardrobe.

 protected:
  void OnEnable() override;

 private:
  void SwitchObjectsOn(const HeroLook& look);

  int numHair = 0;
};

/// Loads the eyes of an emotion overlay for as long as it shows.
class ChangeEmociiEyes : public InkBoundComponent {
 public:
  static void Describe(engine::Schema<ChangeEmociiEyes>& schema);

  engine::Ref<engine::Node> _goEyes;
  std::vector<std::string> spriteEyesList;  ///< Addresses by eye number.

 protected:
  void Apply(const InkVariables& vars) override;
  void OnDisable() override;

 private:
  engine::Routine LoadEyes(std::string address);
};

/// Shows the eyes that the level table lists.
class ChangeEmociiEyesNew : public InkBoundComponent {
 public:
  static void Describe(engine::Schema<ChangeEmociiEyesNew>& schema);

  engine::Ref<engine::SpriteRenderer> SRenderer;

 protected:
  void Apply(const InkVariables& vars) override;
};

/// Gives a variant of the hero ("little Gven") the chosen hair and eyes.
class LitleGvenGetEyesAndHair : public InkBoundComponent {
 public:
  static void Describe(engine::Schema<LitleGvenGetEyesAndHair>& schema);

  std::vector<engine::Ref<engine::Node>> hairs;  ///< By hair colour.
  std::vector<engine::Ref<engine::Node>> eyes;

 protected:
  void Apply(const InkVariables& vars) override;
};

/// Shows the picture of a variant's first pair of eyes.
class LitleGvenGetDifferentEyes : public engine::Component {
 public:
  static void Describe(engine::Schema<LitleGvenGetDifferentEyes>& schema);

  engine::Ref<LitleGvenGetEyesAndHair> litleGvenGet;
  engine::Ref<engine::SpriteRenderer> thisSR;

 protected:
  void OnEnable() override;
};

/// A further layer on the hero's face, which `ArrayEmociiGG` switches in two stories.
class ShowLayerOnFace : public engine::Component {
 public:
  static void Describe(engine::Schema<ShowLayerOnFace>& schema);

  engine::Ref<engine::Node> showLayer;
  bool isShow = true;

 protected:
  void OnEnable() override;
};

/// Shows its second picture when the template of the character on screen has a certain name.
class EmociiOberron : public InkBoundComponent {
 public:
  static void Describe(engine::Schema<EmociiOberron>& schema);

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  std::vector<std::shared_ptr<engine::Sprite>> sprite;
  std::string containsName;

 protected:
  void Apply(const InkVariables& vars) override;
};

}  // namespace game
