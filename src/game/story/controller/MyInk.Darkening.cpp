/*
 * Runs the panel that darkens the screen and switches the story between its plain and blurred
 * views. `FadeInDarkening` starts the animation, `BlackoutOff` waits for it and clears the panel,
 * and `disableActivePanelZatembenie` does the clearing for end screens. The panel's animator,
 * colour and active flag are shared state, so a clearing must not cut into a newer darkening.
 */
#include "game/story/controller/MyInk.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/story/controller/StoryKeys.h"
#include "game/story/tap/CreateContentConstructor.h"
#include "game/story/view/AllAnimationForHistory.h"

namespace game {
namespace {
constexpr float kSecondsAfterAnimation = 1;
constexpr auto kEndScreenDarkening = 1.5s;
}  // namespace

engine::Animator& MyInk::DarkeningAnimator() const { return *ActivePanelZatemnenie->Get<engine::Animator>(); }

float MyInk::DarkeningLength() const { return DarkeningAnimator().StateLength(); }

engine::Color MyInk::DarkeningColor() const { return ActivePanelZatemnenie->Get<engine::Image>()->color; }

void MyInk::SetDarkeningColor(engine::Color color) { ActivePanelZatemnenie->Get<engine::Image>()->color = color; }

engine::Pause MyInk::WaitAtTransitionSpeed(double seconds) const {
  // The speed divides the time: 1 second at speed 2 lasts 0.5 seconds. It must not be zero.
  return engine::Wait(seconds / speedZatemnenieLocKat);
}

void MyInk::FadeInDarkening() {
  canvasZatemnenie->sortingOrder = CanvasOrder::kDarkening;
  DarkeningAnimator().SetController(allAnimationForHistory->AnimVhodvaGarderobMagazini);
  ActivePanelZatemnenie->SetActive(true);
}

void MyInk::DarkenScreen() {
  // Has to come first, since `BlackoutOff` reads the length of the animation that is set here
  // before it waits.
  FadeInDarkening();
  BlackoutOff();
}

engine::Routine MyInk::BlackoutOff() {
  const float length = DarkeningLength();
  Vars().Call(InkFunction::kDarkening, {0, 1, 0, 0, 0});
  co_await engine::Wait(length + kSecondsAfterAnimation);
  // Clearing a darkening that has begun since would bare the screen in the middle of its change.
  if (!IsDarkeningOver()) co_await engine::WaitUntil([this] { return IsDarkeningOver(); });
  ActivePanelZatemnenie->SetActive(false);
  DarkeningAnimator().SetController(nullptr);
  // The colour goes back to black with the remembered alpha, so a dimmed scene keeps its dimming
  // for the next time the panel is shown.
  SetDarkeningColor({0, 0, 0, ProverkaZatemneniya});
}

bool MyInk::IsDarkeningOver() const {
  // A hidden panel or an empty controller counts as over, or the wait in `BlackoutOff` could go on
  // without end. A normalized time of 1 means one full play.
  const engine::Animator& animator = DarkeningAnimator();
  return !ActivePanelZatemnenie->IsActive() || !animator.GetController() || animator.NormalizedTime() >= 1;
}

engine::Routine MyInk::disableActivePanelZatembenie() {
  co_await engine::Wait(kEndScreenDarkening);
  canvas->sortingOrder = CanvasOrder::kStory;
  ActivePanelZatemnenie->SetActive(false);
}

void MyInk::RememberDarkeningAlpha() {
  const InkVariables vars = Vars();
  if (vars.Is(InkVar::kDarkening, Darkening::Dim)) {
    ProverkaZatemneniya = DarkeningColor().a;
  } else if (vars.Is(InkVar::kDarkening, Darkening::None) || vars.Is(InkVar::kDarkening, Darkening::Black)) {
    // Other values of the variable match neither branch and leave the remembered alpha unchanged.
    ProverkaZatemneniya = 0;
  }
}

void MyInk::SetBlurredView(bool blurred) {
  nameLayer = blurred ? kBlurredLayer : kPlainLayer;
  indexForCam = blurred ? engine::Camera::kBlurring : engine::Camera::kPlain;
  // Called last, once the layer and the camera index both belong to the new view.
  CreateContentConstructor->SceneEffectsConstructor.PostProcessingEffect();
}

void MyInk::SetScreenBlur(float amount) {
  engine::ScreenBlurPass& pass = engine::ScreenBlurPass::First();
  pass.BlurAmount = std::max(amount, 0.f);
  pass.Create();
}

}  // namespace game
