/*
 * Counts idle seconds for the hint and lets taps through again after a delay. RazreshenieNaTap is
 * true while taps are held: HoldTaps raises it, and vkluchitRazreshenieNaTap lowers it half a
 * second after being called.
 */
#include "game/story/controller/MyInk.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"

namespace game {
namespace {
constexpr int kIdleSecondsBeforeHint = 56;
constexpr auto kShortWait = 0.1s;
constexpr auto kHoldRunOut = 0.5s;
constexpr auto kLongWait = 1.5s;
}  // namespace

void MyInk::ZapuskTimer() {
  if (!_idleCount.IsRunning()) _idleCount = CountIdleSeconds();
}

engine::Routine MyInk::CountIdleSeconds() {
  while (true) {
    co_await engine::Wait(1s);
    if (!boolTimer) continue;
    // At 56 the hint appears; from 57 on this line is skipped, so the hint stays until a tap or
    // StopIdleHint hides it. Resetting Timer to 0 starts the count afresh.
    if (Timer <= kIdleSecondsBeforeHint) palecTimer->SetActive(Timer == kIdleSecondsBeforeHint);
    ++Timer;
  }
}

void MyInk::StopIdleHint() {
  boolTimer = false;
  Timer = 0;
  palecTimer->SetActive(false);
}

void MyInk::HoldTaps() {
  RazreshenieNaTap = true;
  EnableMouseTap->TurnOffTap();
}

engine::Routine MyInk::vkluchitRazreshenieNaTap() {
  co_await engine::Wait(kHoldRunOut);
  RazreshenieNaTap = false;
}

engine::Routine MyInk::zaderzhakaZapuskRazreshenieNaTap() {
  co_await engine::Wait(kShortWait);
  vkluchitRazreshenieNaTap();
}

// The waits add up: 1.5 s here and 0.5 s in the routine it starts, so the hold ends after about 2
// s.
engine::Routine MyInk::zapuskVklucheniyaPosleMotaniya() {
  co_await engine::Wait(kLongWait);
  vkluchitRazreshenieNaTap();
}

engine::Routine MyInk::EnableMousebtnCouratina() {
  co_await engine::Wait(kShortWait);
  // Between two lines a tap would start a second one on top of the first.
  if (Vars().CameraAtRest() && EnableMouseTap->IsLineWaiting()) EnableMouseTap->TurnOnTap();
}

engine::Routine MyInk::VklenableMousebtn2() {
  co_await engine::Wait(kLongWait);
  EnableMouseTap->SetLineWaiting(true);
  if (!PanelSettings->IsActive()) EnableMouseTap->TurnOnTap();
  vkluchitRazreshenieNaTap();
}

}  // namespace game
