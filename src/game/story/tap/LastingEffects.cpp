/*
 * Switches overlays that last across several lines. Each effect finds its overlay and its on flag
 * in the controller's arrays by its kind. The flag is set as soon as the effect starts but cleared
 * only when closing ends, so a repeated request meanwhile doesn't start it again. Closing also
 * resets the ink request, unless that has changed. Blur and blink close in two stages: SwitchOff
 * starts the overlay's closing animation, and FadeOut, started by that animation, restores the
 * focus and clears the flags.
 */
#include "game/story/tap/LastingEffects.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/StoryKeys.h"

namespace game {
namespace {

constexpr int kBlurSteps = 10;
constexpr auto kBlurStepTime = 0.15s;
constexpr float kClosingSpeed = 5;
/// What the blur pass is left at, for the panels that blur the location behind them.
constexpr float kRestingBlur = 0.5f;
constexpr auto kBlurCloseTime = 2s;
constexpr auto kBlinkCloseTime = 1s;

// The damage pulse's rate is counted in hundredths.
constexpr float kRateUnits = 100;
constexpr int kRateStep = 10;
constexpr auto kRateStepTime = 0.05s;
constexpr float kDamageAfterglow = 1;

constexpr auto kSoberingTime = 0.7s;

}  // namespace

engine::Node& LastingEffect::Overlay() const { return *_myInk.GoNewLayerEffect[static_cast<int>(_kind)]; }

engine::Animator& LastingEffect::OverlayAnimator() const { return *Overlay().Get<engine::Animator>(); }

bool LastingEffect::IsOn() const { return _myInk.WhatLayerEffectOnOff[static_cast<int>(_kind)]; }

void LastingEffect::MarkOn(bool on) { _myInk.WhatLayerEffectOnOff[static_cast<int>(_kind)] = on; }

// A later line may already have asked for something else.
void LastingEffect::ClearRequest() {
  // Only a request to switch off this very effect is cleared: the first field must match its kind
  // and the second must be 0. A request for another effect, or to switch this one on, is kept.
  const InkFields request = Vars().Fields(InkVar::kEffect, "-");
  if (request.Int(0) == static_cast<int>(_kind) && request.Int(1) == 0) Vars().Set(InkVar::kEffect, kEffectAtRest);
}

void BlurringEffect::Switch(bool on) {
  if (on) {
    // A location that is already the blurred layer isn't blurred again, unless
    // smenaLociPriObmoroke is set.
    if (!IsOn() && (_myInk.nameLayer != kBlurredLayer || _myInk.smenaLociPriObmoroke)) SwitchOn();
  } else if (!IsOn()) {
    ClearRequest();
  } else if (!_myInk.boolHideLayerEffectBlink) {
    SwitchOff();
  }
}

void BlurringEffect::SwitchOn() {
  _myInk.whatBlink = static_cast<int>(_kind);
  if (_kind == SceneEffect::Blur) _myInk.smenaLociPriObmoroke = false;
  Overlay().Get<engine::GraphicGroup>()->alpha = 1;
  SetBlur(0);
  _myInk.SetBlurredView(true);
  _fadeIn = RunBlur();
  MarkOn(true);
  Overlay().SetActive(true);
  OverlayAnimator().Replay();
  OverlayAnimator().SetParameter("Off", 1);
}

// Climbs from 0.1 to 1 in ten steps of 0.15 s, 1.5 s in all. The controller's value is set before
// each wait and the screen follows after it.
engine::Routine BlurringEffect::RunBlur() {
  for (int step = 1; step <= kBlurSteps; ++step) {
    _myInk.blurAm = static_cast<float>(step) / kBlurSteps;
    co_await engine::Wait(kBlurStepTime);
    _myInk.SetScreenBlur(_myInk.blurAm);
  }
}

engine::Routine BlurringEffect::SwitchOff() {
  // A fade-in still under way would go on writing its lower values over the full blur set below.
  _fadeIn.Stop();
  _myInk.whatBlink = static_cast<int>(_kind);
  OverlayAnimator().SetParameter("Off", 0);
  OverlayAnimator().SetSpeed(kClosingSpeed);
  SetBlur(1);
  _myInk.boolHideLayerEffectBlink = true;
  co_await engine::Wait(_kind == SceneEffect::Blur ? kBlurCloseTime : kBlinkCloseTime);
  ClearRequest();
}

engine::Routine BlurringEffect::FadeOut() {
  // Starts one step below full blur, at 0.9, and reaches 0 after ten waits, 1.5 s in all.
  for (int step = kBlurSteps - 1; step >= 0; --step) {
    co_await engine::Wait(kBlurStepTime);
    SetBlur(static_cast<float>(step) / kBlurSteps);
  }
  co_await engine::Wait(kBlurStepTime);
  _myInk.SetBlurredView(false);
  _myInk.SetScreenBlur(kRestingBlur);
  OverlayAnimator().SetSpeed(1);
  ClearRequest();
  MarkOn(false);
  _myInk.boolHideLayerEffectBlink = false;

  co_await engine::Wait(OverlayAnimator().StateLength());
  // The flags are already down during the last wait, so a new line may have switched the effect on
  // again; its overlay must then stay visible.
  if (!IsOn()) Overlay().SetActive(false);
}

void BlurringEffect::SetBlur(float amount) {
  _myInk.blurAm = amount;
  _myInk.SetScreenBlur(amount);
}

void DamageEffectConstructor::Damage(bool on, float speed) {
  if (on && !IsOn()) {
    Overlay().SetActive(true);
    OverlayAnimator().SetParameter("On", 1);
    MarkOn(true);
    // The handle is kept so that closing can stop this ramp.
    _ramp = NewSpeedEffectDamage(speed);
  } else if (!on && !_closing.IsRunning()) {
    _closing = CloseEffectDamage(speed);
  }
}

engine::Routine DamageEffectConstructor::NewSpeedEffectDamage(float target) {
  // Counting in whole hundredths keeps the steps and the comparison exact. From speed 1 to 1.5 the
  // rate goes from 100 to 150 in five steps, 0.25 s.
  const int targetRate = engine::RoundToInt(target * kRateUnits);
  int rate = engine::RoundToInt(OverlayAnimator().Speed() * kRateUnits);
  const int step = targetRate > rate ? kRateStep : -kRateStep;
  // The product is positive while the target still lies ahead, whether the rate rises or falls.
  // With equal rates it is 0 and nothing is waited for.
  while ((targetRate - rate) * step > 0) {
    co_await engine::Wait(kRateStepTime);
    rate += step;
    OverlayAnimator().SetSpeed(static_cast<float>(rate) / kRateUnits);
  }
}

engine::Routine DamageEffectConstructor::CloseEffectDamage(float speed) {
  // If the effect isn't on, the easing and the wait are skipped, and only the request and the
  // resting state are reset.
  if (IsOn()) {
    // Two ramps running at once would both write the animator's speed.
    _ramp.Stop();
    co_await NewSpeedEffectDamage(speed);
    OverlayAnimator().SetParameter("On", 0);
    // The overlay stays for the length of the animator's state plus 1 s, so that the pulse can
    // fade before it is hidden.
    co_await engine::Wait(OverlayAnimator().StateLength() + kDamageAfterglow);
  }
  ClearRequest();
  OverlayAnimator().SetSpeed(1);
  Overlay().SetActive(false);
  MarkOn(false);
}

void DrinkEffectConstructor::Drink(bool on, float speed) {
  if (on && !IsOn()) {
    Overlay().SetActive(true);
    OverlayAnimator().SetParameter("Pose", 1);
    OverlayAnimator().SetParameter("speed", speed);
    OverlayAnimator().SetSpeed(speed);
    _myInk.cam->postProcessing = true;
    MarkOn(true);
  } else if (!on && !isDrink) {
    TurnOffDrinking();
  }
}

engine::Routine DrinkEffectConstructor::TurnOffDrinking() {
  OverlayAnimator().SetParameter("Pose", 0);
  // Up until the closing is over, so that further requests to switch off don't start a second one.
  isDrink = true;
  ClearRequest();
  // The haze and the camera's post-processing are kept for another 0.7 s while the pose returns.
  // The on flag is held as long, so a request to switch on during that time is ignored.
  co_await engine::Wait(kSoberingTime);
  _myInk.cam->postProcessing = false;
  Overlay().SetActive(false);
  MarkOn(false);
  isDrink = false;
}

}  // namespace game
