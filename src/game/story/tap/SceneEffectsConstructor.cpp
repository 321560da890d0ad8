/*
 * Starts and ends the screen effects of a line. Run waits out the requested delay and then
 * switches one lasting effect, while ShakeOrVspishka starts the shake and the flashes from their
 * variables. Each of these short effects starts a timed routine that ends shake and flash together
 * and resets their requests.
 */
#include "game/story/tap/SceneEffectsConstructor.h"

#include "engine/ui/Image.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {

constexpr engine::Color kRed{1, 0, 0};
constexpr engine::Color kWhite{1, 1, 1};

/// The shake moves the locations' parent, since the rig's own position belongs to the camera moves.
engine::Animator& ShakeAnimator(const MyInk& myInk) { return *myInk.location->Get<engine::Animator>(); }

}  // namespace

engine::Routine SceneEffectsConstructor::Run(InkFields effect) {
  // With 1, 0.5 and 2 after the type, the effect is switched on at speed 0.5 after two seconds.
  const auto kind = static_cast<SceneEffect>(effect.Int(0));
  const int onOff = effect.Int(1);
  const float speed = effect.Float(2);
  co_await engine::Wait(effect.Float(3));
  // Other values are no switch at all and leave the effect as it is.
  if (onOff != 0 && onOff != 1) co_return;

  const bool on = onOff == 1;
  if (kind == SceneEffect::Blur) BlurEffectConstructor.Switch(on);
  if (kind == SceneEffect::Damage) DamageEffectConstructor.Damage(on, speed);
  if (kind == SceneEffect::Blink) BlinkEffectConstructor.Switch(on);
  if (kind == SceneEffect::Drink) DrinkEffectConstructor.Drink(on, speed);
}

void SceneEffectsConstructor::startHideBlurNewLayerEffectBlink() {
  const bool blinks = static_cast<SceneEffect>(_myInk.whatBlink) == SceneEffect::Blink;
  (blinks ? BlinkEffectConstructor : BlurEffectConstructor).FadeOut();
}

void SceneEffectsConstructor::ShakeOrVspishka() {
  const InkVariables vars = Vars();
  const bool flashesRed = vars.Is(InkVar::kRedFlash, 1);
  if (flashesRed) Flash(kRed);
  // A red flash always brings the shake with it, and so lasts as long as the shake's animation.
  if (flashesRed || vars.Is(InkVar::kShake, 1)) Shake();
  if (vars.Is(InkVar::kWhiteFlash, 1)) {
    Flash(kWhite);
    // A white flash may come without a shake, so it is timed by its own animation.
    TurnOffShakeOrVspishka(_myInk.Vspishka->Get<engine::Animator>()->StateLength());
  }
}

void SceneEffectsConstructor::Shake() {
  engine::Animator& animator = ShakeAnimator(_myInk);
  // The routine that ends a shake disables the animator, so it must be enabled again before the
  // replay.
  animator.SetEnabled(true);
  animator.Replay();
  TurnOffShakeOrVspishka(animator.StateLength());
}

void SceneEffectsConstructor::Flash(engine::Color color) {
  _myInk.Vspishka->Get<engine::Image>()->color = color;
  _myInk.Vspishka->SetActive(true);
}

engine::Routine SceneEffectsConstructor::TurnOffShakeOrVspishka(float seconds) {
  co_await engine::Wait(seconds);
  ShakeAnimator(_myInk).SetEnabled(false);
  for (const auto request : {InkVar::kShake, InkVar::kRedFlash, InkVar::kWhiteFlash}) Vars().Set(request, "0");
  _myInk.Vspishka->SetActive(false);
}

}  // namespace game
