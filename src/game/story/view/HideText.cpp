/*
 * Picks a closing animation for the box on screen and starts it on the box's animator. The choice
 * depends on who spoke last, on which side, and whether the same speaker follows; hints and the
 * narrator share one closing.
 */
#include "game/story/view/HideText.h"

#include "game/story/controller/MyInk.h"
#include "game/story/view/AllAnimationForHistory.h"

namespace game {

void HideText::Hide() {
  // Skipped for a hint, because the call can use up afterBTnChoise. For the narrator it still
  // runs, and its result is replaced below.
  engine::Controller closing = _myInk.NameCharacterInPodskazka ? nullptr : ClosingOfSpeakersBox();
  if (_myInk.NameCharacterInPodskazka || IsNarratorOrHint(_myInk.Inknm)) {
    closing = _myInk.allAnimationForHistory->Image3_1;
  }
  if (!closing || !_myInk.FindeText) return;

  // An overlay asks more than once, and a box that has closed must not flash up again.
  const AllAnimationForHistory& animations = *_myInk.allAnimationForHistory;
  engine::Animator& animator = *_myInk.FindeText->Get<engine::Animator>();
  const engine::Controller& playing = animator.GetController();
  // Only a box without a controller, or with one of these three, may close. One already playing
  // Image1_1 is left alone.
  if (playing && playing != animations.Image1 && playing != animations.Image3 && playing != animations.Image5) return;
  animator.SetController(closing);
  animator.SetEnabled(true);
}

engine::Controller HideText::ClosingOfSpeakersBox() {
  const AllAnimationForHistory& animations = *_myInk.allAnimationForHistory;
  if (_myInk.afterBTnChoise && (_myInk.NPCLeftRight == 0 || _myInk.NPCLeftRight == 1)) {
    // Cleared on use, so this closing is chosen once per choice.
    _myInk.afterBTnChoise = false;
    return animations.Image5_1;
  }
  const std::string& previous = _myInk.Inknm;
  const bool goesOn = previous == Vars().Speaker();
  const bool heroWasLeft = previous == Vars().Text(InkVar::kHeroName) && Vars().IsZero(InkVar::kHeroOnRight);
  if (heroWasLeft || previous == Vars().Text(InkVar::kLeftNpc)) {
    return goesOn ? animations.ImageSayPlayer2 : animations.Image5_1;
  }
  return goesOn ? animations.ImageSayNPC : animations.Image1_1;
}

}  // namespace game
