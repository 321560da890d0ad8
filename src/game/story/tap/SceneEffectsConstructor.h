#pragma once

#include "game/story/controller/ScenePart.h"
#include "game/story/tap/LastingEffects.h"
#include "game/story/tap/PostProcessingEffectConstructor.h"

namespace game {

/// The screen effects that a line asks for: the lasting ones, the shake and the flashes.
class SceneEffectsConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  /// Applies "type-onoff-speed-delay".
  engine::Routine Run(InkFields effect);
  void ShakeOrVspishka();
  /// Applies `MyInk::nameLayer` and `MyInk::indexForCam`; `MyInk::SetBlurredView` sets them and calls this.
  void PostProcessingEffect() { PostProcessingEffectConstructor.NewLayerinObject(); }
  void startHideBlurNewLayerEffectBlink();

  BlurringEffect BlurEffectConstructor{_myInk, SceneEffect::Blur};
  game::DamageEffectConstructor DamageEffectConstructor{_myInk};
  BlurringEffect BlinkEffectConstructor{_myInk, SceneEffect::Blink};
  game::DrinkEffectConstructor DrinkEffectConstructor{_myInk};
  game::PostProcessingEffectConstructor PostProcessingEffectConstructor{_myInk};

 private:
  void Shake();
  void Flash(engine::Color color);
  engine::Routine TurnOffShakeOrVspishka(float seconds);
};

}  // namespace game
