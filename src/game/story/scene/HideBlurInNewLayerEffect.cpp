/*
 * Runs the way back from a blurred view: enabling it speeds up the animator of the overlay chosen
 * by `whatBlink` and starts the blink that hides the blur.
 */
#include "game/story/scene/HideBlurInNewLayerEffect.h"

#include "engine/Engine.h"
#include "game/story/controller/MyInk.h"
#include "game/story/tap/CreateContentConstructor.h"

namespace game {
namespace {
constexpr float kOverlayFadeSpeed = 2;
}

REGISTER_COMPONENT(HideBlurInNewLayerEffect);

void HideBlurInNewLayerEffect::Describe(engine::Schema<HideBlurInNewLayerEffect>& schema) {
  schema.Field("myInk", &HideBlurInNewLayerEffect::myInk).Required();
}

void HideBlurInNewLayerEffect::OnEnable() {
  myInk->GoNewLayerEffect.at(myInk->whatBlink)->Get<engine::Animator>()->SetSpeed(kOverlayFadeSpeed);
  myInk->CreateContentConstructor->SceneEffectsConstructor.startHideBlurNewLayerEffectBlink();
}

// Its own node goes off as well, so the next run needs it switched on again.
void HideBlurInNewLayerEffect::OnDisable() { GetNode().SetActive(false); }

}  // namespace game
