/*
 * Plays the tries one after another. Begin gathers the pickables and starts the intro, whose end
 * opens picking and starts the time limit; a pick or the timer then closes the try through EndTry.
 * EndTry either reports the result or hands over to RestartRoutine, which resets the items and
 * returns to the intro. A pick counts only while isCanPlay is set and isEndGame is not, that is,
 * from the end of an intro to the end of its try.
 */
#include "game/minigames/games/pickfive/Story20MiniGame4.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"
#include "game/minigames/DragAndDrop.h"
#include "game/story/controller/MyInk.h"

namespace game {

REGISTER_COMPONENT(Story20MiniGame4);

void Story20MiniGame4::Describe(engine::Schema<Story20MiniGame4>& schema) {
  using Self = Story20MiniGame4;
  schema.Field("blackBackground", &Self::_blackBackground);
  schema.Field("wrongPickIndices", &Self::wrongPickIndices).Required();
  schema.Field("gameDuration", &Self::gameDuration);
  schema.Field("firstPathAnimator", &Self::firstPathAnimator);
  schema.Field("audioSource", &Self::audioSource);
}

engine::Ref<engine::Node> FindChildByName(const engine::Node& parent, std::string_view objectName) {
  for (const auto& child : parent.ChildList()) {
    if (child->Name() == objectName) return child.get();
    if (engine::Ref<engine::Node> found = FindChildByName(*child, objectName)) return found;
  }
  return {};
}

void Story20MiniGame4::Begin() {
  // The script's number includes the try about to start: 3 leaves 2 further ones.
  engine::Guarded(this, [&] { _globalAttempt = _myInk->Vars().Int(InkVar::kMiniGameAttempts) - 1; });
  _try.wrong = wrongPickIndices;
  _pickableObjects = GetNode().GetAllInTree<PickableObject>(engine::Search::All);
  _pickableAnimators.clear();
  _pickableColliders.clear();
  for (const auto& pickable : _pickableObjects) {
    if (const auto animator = pickable->GetNode().Get<engine::Animator>()) _pickableAnimators.push_back(animator);
    for (const auto& collider : pickable->GetNode().GetAllInTree<engine::Collider>(engine::Search::All)) {
      // The search also goes through the pickable's descendants; only colliders on its own node
      // are kept for ResetPickables.
      if (&collider->GetNode() == &pickable->GetNode()) _pickableColliders.push_back(collider);
    }
  }
  // An authored background takes precedence over the search by name. If neither gives one,
  // FadeBlack returns at once and the restart goes on without a fade.
  if (!_blackBackground) _blackBackground = FindChildByName(GetNode(), BLACK_BG_OBJECT_NAME);
  EnablePicking(false);
  PlayIntro();
}

void Story20MiniGame4::EnablePicking(bool isEnabled) const {
  if (!item) return;
  if (!isEnabled) item->currentPickObject = {};
  item->SetEnabled(isEnabled);
}

void Story20MiniGame4::PlayIntro() {
  _introRoutine.Stop();
  _introRoutine = IntroRoutine();
}

engine::Routine Story20MiniGame4::IntroRoutine() {
  if (firstPathAnimator) {
    co_await engine::NextFrame();
    co_await engine::Wait(firstPathAnimator->StateLength());
  }
  isCanPlay = true;
  if (firstPathAnimator) firstPathAnimator->SetEnabled(false);
  EnablePicking(true);
  _timerRoutine.Stop();
  // Started only now, so that the intro takes nothing from the time limit.
  _timerRoutine = TimerRoutine();
}

engine::Routine Story20MiniGame4::TimerRoutine() {
  co_await engine::Wait(engine::Seconds(gameDuration));
  EndTry(false);
}

void Story20MiniGame4::OnPick(engine::Node& picked, PickableObject& pickable) {
  if (isEndGame || !isCanPlay) return;
  const std::optional<PickFiveTry::Outcome> outcome = _try.Pick(pickable.indexItem);
  // A repeated pick plays no sound or animation and leaves the count as it was.
  if (!outcome) return;
  PlayOwnClip(picked);
  if (const auto animator = picked.Get<engine::Animator>()) animator->SetTrigger(PICK_TRIGGER);
  item->currentPickObject = {};
  if (*outcome != PickFiveTry::Outcome::Going) EndTry(*outcome == PickFiveTry::Outcome::Won);
}

void Story20MiniGame4::EndTry(bool won) {
  // The first caller closes the try, so a pick and the timer cannot both use one up.
  if (std::exchange(isEndGame, true)) return;
  isWin = won;
  EnablePicking(false);
  _timerRoutine.Stop();
  if (won || _globalAttempt < 1) {
    engine::LogInfo("{}", won ? "Win" : "Lose");
    EndOnce(won ? MiniGamesResult::WIN : MiniGamesResult::LOSE, WAIT_TO_CLOSE_GAME);
    return;
  }
  --_globalAttempt;
  RestartRoutine();
}

engine::Routine Story20MiniGame4::RestartRoutine() {
  EnablePicking(false);
  co_await engine::Wait(WAIT_BEFORE_FADE);
  co_await FadeBlack(FADE_VISIBLE_ALPHA);
  // isCanPlay falls before isEndGame is cleared, so picks stay shut out until the next intro is
  // over. The reset waits for the fade to finish, which hides the items as they jump back.
  isCanPlay = false;
  isEndGame = false;
  isWin = false;
  _try.Reset();
  if (item) item->currentPickObject = {};
  ResetPickables();
  co_await FadeBlack(FADE_HIDDEN_ALPHA);
  co_await engine::Wait(WAIT_AFTER_FADE);
  if (firstPathAnimator) {
    // IntroRoutine switched the animator off at the end of the last intro, so it must be on again
    // to replay.
    firstPathAnimator->SetEnabled(true);
    firstPathAnimator->Replay();
  }
  PlayIntro();
}

void Story20MiniGame4::ResetPickables() const {
  for (const auto& pickable : _pickableObjects) {
    pickable->isPickable = true;
    pickable->GetNode().SetActive(true);
  }
  for (const auto& collider : _pickableColliders) collider->SetEnabled(true);
  for (const auto& animator : _pickableAnimators) {
    // Cleared before the replay, so that a trigger left from the last try does not play the pick
    // again.
    animator->SetParameter(PICK_TRIGGER, 0);
    animator->Replay();
  }
}

engine::Routine Story20MiniGame4::FadeBlack(float alpha) {
  if (!_blackBackground) co_return;
  _blackBackground->SetActive(true);
  // A fade still running would pull the alpha toward its own target against the new one.
  engine::StopTweens(*_blackBackground);
  co_await engine::FadeTo(_blackBackground, alpha, FADE_DURATION, engine::Ease::InOutSine);
}

void Story20MiniGame4::OnDestroy() {
  _timerRoutine.Stop();
  _introRoutine.Stop();
  if (_blackBackground) engine::StopTweens(*_blackBackground);
}

}  // namespace game
