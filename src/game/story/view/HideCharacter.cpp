/*
 * Chooses and starts the animation with which the last speaker leaves. Inknm still names that
 * speaker while the story's variables already describe the current line, and comparing the two
 * tells whether the speaker goes on. Leave settles the emotions and picks a controller, and Play
 * starts it together with the fade of the picture.
 */
#include "game/story/view/HideCharacter.h"

#include "engine/ui/Image.h"
#include "game/story/controller/MyInk.h"
#include "game/story/view/AllAnimationForHistory.h"
#include "game/story/view/EmotionOverlays.h"

namespace game {

void HideCharacter::Hide() {
  _myInk.pers->Get<engine::Animator>()->SetSpeed(SPEED_HIDE);
  if (_myInk.Inknm != Vars().Speaker()) Leave(false);
  _myInk.ChooseWhoSayLeftRight();
}

void HideCharacter::HideBeforeMotanie() {
  if (_myInk.Inknm == Vars().Speaker()) Leave(true);
  _myInk.ChooseWhoSayLeftRight();
}

void HideCharacter::Leave(bool speakerGoesOn) {
  const std::string& leaving = _myInk.Inknm;
  if (IsNarratorOrHint(leaving)) return;
  if (_myInk.arrayEmociiNPC) _myInk.arrayEmociiNPC->isShowNPC = false;

  // When the hero's name is also that of the left character, the figure is treated as that
  // character.
  const bool isHero = leaving == Vars().Text(InkVar::kHeroName) && leaving != Vars().Text(InkVar::kLeftNpc);
  const bool isHeroOnRight = isHero && Vars().Is(InkVar::kHeroOnRight, 1);
  // The hero's emotion survives only on the right with the same speaker going on; in the other
  // cases it fades with the figure.
  const bool keepsEmotion = !isHero || (isHeroOnRight && speakerGoesOn);
  if (!keepsEmotion && _myInk.arrayEmociiGG) _myInk.arrayEmociiGG->DisableEmociiWhenHidePers();
  Play(isHero && !isHeroOnRight ? _myInk.allAnimationForHistory->pers3 : LeaveForPosition());
}

// A figure left of the world's centre has one way out. Otherwise the entry style decides: 1, for
// example, gives pers7. Any style but 0, 1 or 2 gives null, on which Play does nothing.
engine::Controller HideCharacter::LeaveForPosition() const {
  const AllAnimationForHistory& animations = *_myInk.allAnimationForHistory;
  if (_myInk.pers->WorldPosition().x < 0) return animations.pers3;
  if (Vars().Is(InkVar::kFigureEntry, 0)) return animations.pers4;
  if (Vars().Is(InkVar::kFigureEntry, 1)) return animations.pers7;
  if (Vars().Is(InkVar::kFigureEntry, 2)) return animations.pers9;
  return nullptr;
}

void HideCharacter::Play(const engine::Controller& leave) {
  engine::Animator& picture = *_myInk.rawImage->GetNode().Get<engine::Animator>();
  const engine::Controller& fade = _myInk.allAnimationForHistory->rawImage1;
  // Each line asks twice; starting over would bring back a figure that has gone.
  if (!leave || picture.GetController() == fade) return;
  _myInk.pers->Get<engine::Animator>()->SetController(leave);
  picture.SetController(fade);
}

}  // namespace game
