#pragma once

#include "engine/animation/Animator.h"
#include "game/story/controller/ScenePart.h"

namespace game {

/// An effect that lies over the location from the line that switches it on to the one that switches it off.
class LastingEffect : public ScenePart {
 public:
  LastingEffect(MyInk& myInk, SceneEffect kind) : ScenePart(myInk), _kind(kind) {}

 protected:
  engine::Node& Overlay() const;
  engine::Animator& OverlayAnimator() const;
  bool IsOn() const;
  void MarkOn(bool on);
  /// Keeps the following lines from asking again.
  void ClearRequest();

  const SceneEffect _kind;
};

/// The blur and the blink: each has its own overlay, and both put the location out of focus.
class BlurringEffect : public LastingEffect {
 public:
  using LastingEffect::LastingEffect;

  void Switch(bool on);
  /// Brings the location back into focus; the overlay's closing animation starts it.
  engine::Routine FadeOut();

 private:
  void SwitchOn();
  engine::Routine SwitchOff();
  engine::Routine RunBlur();
  void SetBlur(float amount);

  engine::Routine _fadeIn;
};

/// A red pulse whose rate eases to the one asked for.
class DamageEffectConstructor : public LastingEffect {
 public:
  explicit DamageEffectConstructor(MyInk& myInk) : LastingEffect(myInk, SceneEffect::Damage) {}

  void Damage(bool on, float speed);

 private:
  engine::Routine NewSpeedEffectDamage(float target);
  engine::Routine CloseEffectDamage(float speed);

  engine::Routine _ramp;
  engine::Routine _closing;
};

/// A tipsy haze.
class DrinkEffectConstructor : public LastingEffect {
 public:
  explicit DrinkEffectConstructor(MyInk& myInk) : LastingEffect(myInk, SceneEffect::Drink) {}

  void Drink(bool on, float speed);

 private:
  engine::Routine TurnOffDrinking();

  bool isDrink = false;  ///< It is being switched off.
};

}  // namespace game
