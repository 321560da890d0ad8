/*
 * Starts closing the old line, sends the figure off, and builds the next line while the old box is
 * still closing; the old node is destroyed last.
 */
#include "game/story/view/BackCharacters.h"

#include "game/story/controller/MyInk.h"
#include "game/story/view/HideCharacter.h"
#include "game/story/view/HideText.h"

namespace game {

engine::Routine BackCharacters::BackCharacter() {
  // Kept before CreateContentView runs, so that the node destroyed after the wait is the old line,
  // whatever FindeText refers to by then.
  const engine::Ref<engine::Node> oldLine = _myInk.FindeText->Parent();
  const auto animator = _myInk.FindeText->Get<engine::Animator>();
  animator->SetSpeed(MyInk::SPEED_HIDE_TEXT);
  _myInk.hideText->Hide();
  _myInk.heightPers = 0;
  HideFigure();
  const float closingTime = animator->StateLength();
  _myInk.CreateContentView(_myInk.NewText);

  co_await engine::Wait(closingTime);
  engine::Destroy(oldLine);
}

void BackCharacters::HideFigure() {
  const bool showsCutScene = !Vars().IsZero(InkVar::kCutScene);
  const bool viewStays =
      Vars().CameraAtRest() && _myInk.prevnumLocation == Vars().Int(InkVar::kLocation) && !showsCutScene;
  const bool speakerGoesOn = _myInk.Inknm == Vars().Speaker() && !IsNarratorOrHint(_myInk.Inknm);
  // HideBeforeMotanie is reached only when the same character, not a narrator or hint, goes on
  // speaking while the camera moves, the location changes or a cut-scene shows.
  if (viewStays || !speakerGoesOn) return _myInk.hideCharacter->Hide();

  _myInk.hideCharacter->HideBeforeMotanie();
  if (showsCutScene) _myInk.smenaLocaciiForPlayer = true;
}

}  // namespace game
