/*
 * Brings the scene's layers in line with their variables at each call of `ShowLayers`. One
 * variable chooses between switching at once and switching after a delay; the pulse is handled
 * after either, since it has to fade before it goes. The immediate way compares the blur with
 * `_numSloi8`, the delayed one with `provCameraBlur`.
 */
#include "game/story/scene/ShowHideLayersInOldStories.h"

#include "engine/Engine.h"
#include "game/story/controller/MyInk.h"
#include "game/story/view/AllAnimationForHistory.h"

namespace game {
namespace {

constexpr int kBlurLayer = 8;
constexpr int kPulseLayer = 10;
constexpr auto kSwitchDelay = 4.1s;
constexpr auto kPulseFadeTime = 0.5s;

std::string VariableOf(int layer) { return fmt::format("{}{}", InkVar::kOldLayerPrefix, layer); }

}  // namespace

void ShowHideLayersInOldStories::ShowLayers(const InkFields& newLayerEffect) {
  if (Vars().Is(VariableOf(kBlurLayer), 1)) engine::LogInfo("sloi8 - 1");
  if (Vars().IsZero(InkVar::kOldLayersDelayed)) {
    SwitchPlainLayers();
    SwitchBlur(newLayerEffect.Int(0) != 0);
  } else if (Vars().Is(InkVar::kOldLayersDelayed, 1)) {
    HideLayers();
  }

  const auto& pulse = _myInk.SloyLocation[kPulseLayer - 1];
  if (!pulse) return;
  if (Vars().Is(VariableOf(kPulseLayer), 1)) {
    pulse->Get<engine::Animator>()->SetController(_myInk.allAnimationForHistory->ShowRedPuls);
    pulse->SetActive(true);
  } else if (Vars().IsZero(VariableOf(kPulseLayer)) && pulse->IsActiveSelf()) {
    HideLayer10();
  }
}

void ShowHideLayersInOldStories::SwitchPlainLayers() {
  for (int number = 1; number < kPulseLayer; ++number) {
    // Layers count from 1 and slots from 0: layer 3 is `SloyLocation[2]`.
    const auto& layer = _myInk.SloyLocation[number - 1];
    if (layer && number != kBlurLayer) layer->SetActive(Vars().Is(VariableOf(number), 1));
  }
}

void ShowHideLayersInOldStories::SwitchBlur(bool effectIsOn) {
  const int wanted = Vars().Int(VariableOf(kBlurLayer));
  // Blurring starts even during an effect, but clearing waits. `_numSloi8` then stays 1, so a
  // later call without an effect still sees the difference and clears the view.
  if (wanted == _numSloi8 || (wanted != 1 && effectIsOn)) return;
  _numSloi8 = wanted == 1 ? 1 : 0;
  Blur(wanted == 1);
}

void ShowHideLayersInOldStories::Blur(bool blurs) {
  _myInk.SetBlurredView(blurs);
  _myInk.provCameraBlur = blurs ? 1 : 0;
}

engine::Routine ShowHideLayersInOldStories::HideLayers() {
  co_await engine::Wait(kSwitchDelay);
  // The variables are read after the wait, so changes made meanwhile count.
  SwitchPlainLayers();
  const int wanted = Vars().Int(VariableOf(kBlurLayer));
  if (_myInk.provCameraBlur != wanted) Blur(wanted == 1);
}

engine::Routine ShowHideLayersInOldStories::HideLayer10() {
  const auto pulse = _myInk.SloyLocation[kPulseLayer - 1];
  pulse->Get<engine::Animator>()->SetController(_myInk.allAnimationForHistory->HideRedPulse);
  co_await engine::Wait(kPulseFadeTime);
  pulse->SetActive(false);
}

}  // namespace game
