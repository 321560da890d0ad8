/*
 * Types a line word by word and decides when the player may go on. The label is filled and hidden
 * at once; after the first part of the box's animation the choices appear and typing starts, and
 * after the rest of it the taps are settled. Typing and the wait for taps run side by side, so a
 * long line can be tapped before its last word shows.
 */
#include "engine/ui/Text.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "game/story/controller/MyInk.h"
#include "game/story/scene/MotaniyaGolovoi.h"
#include "game/story/tap/BtnChoiseConstructor.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "game/story/view/LineRules.h"
#include "game/story/view/TextAndImageinInkText.h"
#include "ink/Story.h"

namespace game {
namespace {
constexpr auto kWordTime = 0.01s;
}

void TextAndImageinInkText::StartPrintText(engine::Ref<engine::Animator> animator, TextRef textNow) {
  animatorText = animator;
  engine::Restart(pechatanie(textNow));
}

engine::Routine TextAndImageinInkText::pechatanie(TextRef label) {
  // The whole text keeps its place from the start, so no word jumps to the next line as it is typed.
  label->visibleCharacters = engine::Text::kAllCharacters;
  std::vector<int> wordEnds = WordEnds(label->PlainText());
  label->visibleCharacters = 0;

  // This wait and the one before the taps add up to one length of the animator's state: with a
  // share of 0.3 and 2 seconds they take 0.6 and 1.4.
  co_await engine::Wait(DELAY_BEFORE_PRINT_TEXT_IN_DIALOG * animatorText->StateLength());
  if (Vars().Is(InkVar::kMelodyWithTyping, 1)) Inkscript->ZapuskMelodiTExt();
  if (!Inkscript->story->CurrentChoices().empty()) Inkscript->BtnChoiseConstructor->Run();
  // Started without co_await; otherwise the taps would have to wait for the whole text. The label
  // has to be filled before, as the word ends are counted on its plain text.
  TextStepRoutine(label, std::move(wordEnds));
  zaderzhkaEnableMouse();
}

engine::Routine TextAndImageinInkText::TextStepRoutine(TextRef label, std::vector<int> wordEnds) {
  for (const int end : wordEnds) {
    label->visibleCharacters = end;
    co_await engine::Wait(kWordTime);
  }
}

engine::Routine TextAndImageinInkText::zaderzhkaEnableMouse() {
  // Noted before the wait, so the decision about taps rests on the choices this line came with.
  const bool hasChoices = !Inkscript->story->CurrentChoices().empty();
  co_await engine::Wait((1 - DELAY_BEFORE_PRINT_TEXT_IN_DIALOG) * animatorText->StateLength());
  SettleTapGate(hasChoices);
  Inkscript->ZapuskTextFind();
}

void TextAndImageinInkText::SettleTapGate(bool hasChoices) {
  MyInk& myInk = *Inkscript;
  // Any one of these holds the taps back: a button on the second panel, a chapter's exit, open
  // settings, a hold on the gate itself, or the screen at the story's end.
  const bool isHeld = myInk.panelTwo->GetInTree<engine::Button>() || Vars().Is(InkVar::kExit, StoryExit::Chapter) ||
                      myInk.PanelSettings->IsActive() || myInk.EnableMouseTap->IsHeld() ||
                      myInk.FonKonecIstorii->IsActive();
  if (!isHeld) {
    // With choices on screen a tap elsewhere must not carry the story on, so the gate stays as it
    // is.
    if (!hasChoices && Vars().Is(InkVar::kExit, StoryExit::None)) myInk.EnableMouseTap->TurnOnTap();
  } else if (hasChoices || motaniyaGolovoi->boolAfterMotanie) {
    myInk.EnableMouseTap->TurnOffTap();
  } else {
    // Without choices only the permission is withdrawn, and the gate is not switched off.
    myInk.RazreshenieNaTap = false;
  }
}

}  // namespace game
