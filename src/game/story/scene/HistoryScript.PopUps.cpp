/*
 * Shows the story's pop-ups for a time and ends a look to the side. Each pop-up routine switches
 * its node on through ShowWithSound, waits and switches it off again; the plaque and the glossary
 * message first wait one second more than the story's own delay variable asks for.
 */
#include "game/story/scene/HistoryScript.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "game/story/controller/MyInk.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "game/story/view/TextAndImageinInkText.h"

namespace game {
namespace {
constexpr float kSecondsBeforeNotice = 1;
constexpr auto kGlossaryNoticeTime = 4s;
constexpr float kLeastWindowSeconds = 4;
constexpr auto kWindowExitTime = 1.6s;
/// The window's animator shows it while this is 1.
constexpr const char* kPose = "Pose";
}  // namespace

engine::Routine HistoryScript::ZapuskPlashka() {
  co_await WaitForNotice();
  ShowWithSound(imgPlashkaStat);
  co_await engine::Wait(imgPlashkaStat->Get<engine::Animator>()->StateLength());
  imgPlashkaStat->SetActive(false);
}

engine::Routine HistoryScript::StartMessageNewDescriptionInGlossary() {
  co_await WaitForNotice();
  ShowWithSound(_messageForGlossary);
  co_await engine::Wait(kGlossaryNoticeTime);
  _messageForGlossary->SetActive(false);
}

engine::Routine HistoryScript::ZapuskVsplivausheeOkno(float time) {
  ShowWithSound(VsplivausheeOkno);
  const auto animator = VsplivausheeOkno->Get<engine::Animator>();
  animator->SetParameter(kPose, 1);
  // A `time` of 2 shows the window for 6 seconds; the last wait leaves 1.6 more for the way out
  // before the node goes off.
  co_await engine::Wait(time + kLeastWindowSeconds);
  animator->SetParameter(kPose, 0);
  co_await engine::Wait(kWindowExitTime);
  VsplivausheeOkno->SetActive(false);
}

engine::Pause HistoryScript::WaitForNotice() const {
  return engine::Wait(inkScript->Vars().Float(InkVar::kStatDelay) + kSecondsBeforeNotice);
}

void HistoryScript::ShowWithSound(const NodeRef& popUp) const {
  popUp->SetActive(true);
  const auto sound = popUp->Get<engine::AudioSource>();
  if (inkScript->musicVklVikl == 0) {
    sound->Play();
  } else {
    // The source may have started as its node was switched on.
    sound->Stop();
  }
}

void HistoryScript::BackMotanie() {
  proverkamotaniya = true;
  // Without a tagged line there is nothing to turn back, but the button, the taps and the timer
  // are still switched off.
  if (const NodeRef line = engine::FindTagged(TextAndImageinInkText::kTag)) {
    textImagetext = line->Get<TextAndImageinInkText>();
    textImagetext->revers = -1;
  }
  goBtnBackMotanie->SetActive(false);
  inkScript->EnableMouseTap->TurnOffTap();
  inkScript->boolTimer = false;
  inkScript->palecTimer->SetActive(false);
}

}  // namespace game
