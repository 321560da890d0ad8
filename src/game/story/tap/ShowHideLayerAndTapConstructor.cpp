/*
 * Runs a line's layer switch and location animation, and then asks for its text and sound. Either
 * a raised izmeniliLiSloi or a box already on its way cancels that last step, but not the
 * animation.
 */
#include "game/story/tap/ShowHideLayerAndTapConstructor.h"

#include <utility>

#include "game/story/controller/MyInk.h"
#include "game/story/scene/AnimationForLocation.h"
#include "game/story/scene/NewShowHideLayers.h"
#include "game/story/tap/CreateContentConstructor.h"
#include "game/story/tap/DelayType.h"

namespace game {

void ShowHideLayerAndTapConstructor::Run(const std::string& text, bool textIsOnItsWay) {
  engine::Guarded(&_myInk, [this] { AnimateLocation(); });
  // Reads and clears the flag in one step, and before the other test: a flag left standing when
  // the text is on its way would hold back a later line instead.
  if (std::exchange(_myInk.izmeniliLiSloi, false)) return;
  if (textIsOnItsWay) return;

  const float delay = GetFloatValue(DelayType::ContinueText) + Vars().Float(InkVar::kTextDelay);
  _myInk.CreateContentConstructor->CreateTextWithCharacter(text, delay);
  _myInk.CreateContentConstructor->StartSound();
}

void ShowHideLayerAndTapConstructor::AnimateLocation() {
  const InkVariables vars = Vars();
  // Only a first field of 1 counts as a request; a 2, for example, is stored as 0.
  _myInk.numForLocLayer = vars.Fields(InkVar::kLayers, "-").Int(0) == 1 ? 1 : 0;
  if (_myInk.numForLocLayer == 1 && _myInk.newShowHideLayers) _myInk.newShowHideLayers->ShowLayer();

  // The room shop and the interlude replace a location without unregistering its animation.
  if (_myInk.numForAnimtionOnLocation == 1 && _myInk.animationForLocation) {
    _myInk.animationForLocation->StartWorkWithAnimation(
        vars.Int(InkVar::kAnimatedObject), vars.Int(InkVar::kAnimationPose), vars.Int(InkVar::kAnimationSound));
  } else if (_myInk.numForAnimtionOnLocation == 2 && _myInk.animationForLocationSpine) {
    _myInk.animationForLocationSpine->StartAnimation(vars.Text(InkVar::kAnimationPose));
  }
}

}  // namespace game
