#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/di/Container.h"
#include "engine/render/Blend.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Camera;
class Drawable;
class ParticleEmitter;
class ScrollView;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class IL10nService;

// Small components that only change how their object looks or moves.

/// Sits on the picture of the figures, and fits their camera to the screen.
class MeRend : public engine::Component {
 public:
  static void Describe(engine::Schema<MeRend>& schema);

  /// Sizes the camera's target and switches the camera on.
  void StartAfterMotanie();

  engine::Ref<engine::Camera> cam;

 protected:
  void OnStart() override;

 private:
  bool FirstZapusk = false;  ///< That has been done.
};

/// Keeps its node near the right edge of the main camera's view.
class FindCam : public engine::Component {
 protected:
  void OnFrame() override;
};

/// Sets an animator's "Speed" and "Offset", so that copies of one animation fall out of step.
class Gen_Change_Animation_Speed : public engine::Component {
 public:
  static void Describe(engine::Schema<Gen_Change_Animation_Speed>& schema);

 protected:
  void OnStart() override;

 private:
  engine::Ref<engine::Animator> _anim;
  float _speed = 1;
  float _offset = 0;
};

/// Sets the "Speed" of its own animator.
class Gen_Move_Up : public engine::Component {
 public:
  static void Describe(engine::Schema<Gen_Move_Up>& schema);

 protected:
  void OnStart() override;

 private:
  float _animSpeed = 0.5f;
};

/// Moves its node's picture from the sprite renderer to the image, and removes the renderer and itself.
class SpritePicture_To_Canvas : public engine::Component {
 public:
  static void Describe(engine::Schema<SpritePicture_To_Canvas>& schema);

  void ConvertToCanvas();
};

/// Queues a looping clip on its own skeleton.
class SpineAddAnim : public engine::Component {
 public:
  static void Describe(engine::Schema<SpineAddAnim>& schema);

  std::string AnimToAdd;

 protected:
  void OnStart() override;
};

/// Scrolls a picture sideways for ever.
class MoveSpritePicture : public engine::Component {
 public:
  static void Describe(engine::Schema<MoveSpritePicture>& schema);

  engine::Ref<engine::Drawable> quadRenderer;
  float scrollSpeed = 0.5f;  ///< Widths a second.

 protected:
  void OnFrame() override;
};

/// The same, under the name that the older locations use.
class DvizhenieLocation : public MoveSpritePicture {};

/// "Size": gives a button the size of another rectangle.
class Razmer : public engine::Component {
 public:
  static void Describe(engine::Schema<Razmer>& schema);

  void voidPoluchitrazmer();

  engine::Ref<engine::Node> Btn;
  engine::Ref<engine::Node> rect;

 protected:
  void OnStart() override;
};

/// Keeps a list scrolling while the finger is held above or below where it came down.
class ScrollingUPdown : public engine::Component {
 public:
  static void Describe(engine::Schema<ScrollingUPdown>& schema);

  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::Node> panel;  ///< Shown while it scrolls.

 protected:
  void OnFrame() override;

 private:
  engine::Vec2 mousePosOld{0};
};

/// "Turning of the arrow": older templates carry it, but it has no effect.
class VrashenieSTrelki : public engine::Component {};

/// Lets an animation fade particles and their trails through `AlphaMat`.
class ParticleNewMat : public engine::Component {
 public:
  static void Describe(engine::Schema<ParticleNewMat>& schema);

  engine::Ref<engine::ParticleEmitter> particleSystems;
  float AlphaMat = 1;
  engine::Blend newShader = engine::Blend::Normal;
  engine::Blend newShaderTraials = engine::Blend::Normal;  ///< For the trails.

 protected:
  void OnEnable() override;
  void OnFrame() override;
};

/// "Transparency of child objects": keeps a picture in the colour of its parent ("roditel").
class ProzrachnostDochernihObject : public engine::Component {
 public:
  static void Describe(engine::Schema<ProzrachnostDochernihObject>& schema);

  engine::Ref<engine::SpriteRenderer> roditel;
  engine::Ref<engine::SpriteRenderer> ThisDochernii;

 protected:
  void OnFrame() override;
};

/// "Profile frame": puts its own picture on a sorting layer.
class RamkaProfil : public engine::Component {
 public:
  static void Describe(engine::Schema<RamkaProfil>& schema);

  std::string nameLayer;

 protected:
  void OnEnable() override;
};

/// Fills a label from one of two unseen ones, by language.
class TextForAnyLanguageInEndHistory : public engine::Component {
 public:
  static void Describe(engine::Schema<TextForAnyLanguageInEndHistory>& schema);

  engine::Ref<engine::Text> text;
  engine::Ref<engine::Text> textRu;
  engine::Ref<engine::Text> textEng;

 protected:
  void OnEnable() override;

 private:
  engine::Inject<IL10nService> _l10nService;
};

/// Puts a node back to its parent's origin and to its own size.
class GetObjectZeroPosition : public engine::Component {
 public:
  static void Describe(engine::Schema<GetObjectZeroPosition>& schema);

  engine::Routine getZeroPosition();

  engine::Ref<engine::Node> Gotransform;
};

/// Shifts its node a little as the phone is tilted.
class Giro : public engine::Component {
 public:
  static void Describe(engine::Schema<Giro>& schema);

  /// Where the node heads at this tilt away from the first one.
  engine::Vec3 TargetFor(float tilt) const;

  float speed = 0;
  // The tilts beyond which it heads for the two end points ("granica": limit).
  float GranicaUp = 0;
  float GranicaDown = 0;
  engine::Vec3 newUp{0, 0.015f, 0};
  engine::Vec3 newDown{0, -0.04f, 0};

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  float nachal = 0;  ///< The tilt at the start.
};

}  // namespace game
