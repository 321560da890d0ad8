/*
 * Runs a two-choice billiard shot as a chain of timed routines. Paging changes the shown cue until
 * ChooseStick locks it and swaps the first panel for the second; StartShowShoot then locks the
 * direction and plays the shot. Both choices are kept as flags, which pick the ball's animation
 * and, once it has played, the result. The handlers check what is already locked, so repeated or
 * early presses change nothing.
 */
#include "game/minigames/games/billiards/Story16MiniGame4.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {
constexpr engine::Seconds kBeforeHidingTheShot{1};
}  // namespace

REGISTER_COMPONENT(Story16MiniGame4);
REGISTER_COMPONENT(SpinSpriteUV);
REGISTER_COMPONENT(SpriteButton);

int PageStick(int current, int step, int count) {
  // An empty list would otherwise divide by zero below.
  if (count <= 0) return 0;
  // The remainder keeps the sign of its left side, so count is added before the second one: from 0
  // back by 1 with 4 sticks, -1 becomes 3, and 3 % 4 stays 3.
  return ((current + step) % count + count) % count;
}

int ShotOutcome(bool rightStick, bool rightDirection) {
  return rightStick && rightDirection ? 0 : rightStick || rightDirection ? 1 : 2;
}

void Story16MiniGame4::Describe(engine::Schema<Story16MiniGame4>& schema) {
  using Self = Story16MiniGame4;
  schema.Field("ParentThisMiniGame", &Self::ParentThisMiniGame).Required();
  schema.Field("ball", &Self::_ball).Required();
  schema.Field("ballUV", &Self::_ballUV).Required();
  schema.Field("showShoot", &Self::_showShoot).Required();
  schema.Field("shootOnBall", &Self::_shootOnBall).Required();
  schema.Field("UI1", &Self::_UI1).Required();
  schema.Field("UI2", &Self::_UI2).Required();
  schema.Field("stick", &Self::_stick).Required();
  schema.Field("shotCue", &Self::_shotCue);
  schema.Field("spritesStick", &Self::_spritesStick).Required();
  schema.Field("winAnimator", &Self::_winAnimator).Required();
  schema.Field("lose1Animator", &Self::_lose1Animator).Required();
  schema.Field("lose2Animator", &Self::_lose2Animator).Required();
  schema.Field("showShootAnim", &Self::_showShootAnim).Required();
  schema.Field("hideShootAnim", &Self::_hideShootAnim).Required();
  schema.Field("audioSource", &Self::_audioSource);
  schema.Field("audioClip", &Self::_audioClip);
  schema.Field("audioSourceShoot", &Self::_audioSourceShoot);
  schema.Field("audioClipShoot", &Self::_audioClipShoot);
  schema.Handler("ChooseLeftStick", &Self::ChooseLeftStick);
  schema.Handler("ChooseRightStick", &Self::ChooseRightStick);
  schema.Handler("ChooseStick", &Self::ChooseStick);
  schema.Handler("StartShowShoot", &Self::StartShowShoot);
}

void Story16MiniGame4::OnStart() {
  Register(ParentThisMiniGame);
  // The cue gets its picture before the first panel appears, which Opening delays by DELAY_START.
  ShowStick();
  Opening();
}

engine::Routine Story16MiniGame4::Opening() {
  co_await engine::Wait(DELAY_START);
  PlayUnlessMuted(_audioSource, _audioClip);
  _UI1->SetActive(true);
}

// ---- The cue

void Story16MiniGame4::ChooseLeftStick() {
  if (!TakesInput() || _wasChoosedStick) return;
  _numStick = PageStick(_numStick, -1, static_cast<int>(_spritesStick.size()));
  ShowStick();
}

void Story16MiniGame4::ChooseRightStick() {
  if (!TakesInput() || _wasChoosedStick) return;
  _numStick = PageStick(_numStick, +1, static_cast<int>(_spritesStick.size()));
  ShowStick();
}

void Story16MiniGame4::ShowStick() {
  // PageStick wraps by this list's size, which keeps the index in range.
  if (!_spritesStick.empty()) _stick->sprite = _spritesStick.at(_numStick);
}

void Story16MiniGame4::ChooseStick() {
  // The exchange sets the flag while testing it, so ConfirmStick starts once. From here on the
  // flag also blocks paging, and the cue judged below stays the one shown.
  if (!TakesInput() || std::exchange(_wasChoosedStick, true)) return;
  _firstStep = _numStick == TRUE_STICK;
  ConfirmStick();
}

engine::Routine Story16MiniGame4::ConfirmStick() {
  // The first panel goes half a second after the choice and the second comes at one second.
  co_await engine::Wait(DELAY_NEXT_STEP);
  _UI1->SetActive(false);
  co_await engine::Wait(DELAY_NEXT_STEP);
  _UI2->SetActive(true);
}

// ---- The shot

void Story16MiniGame4::StartShowShoot(bool result) {
  // The exchange stands last, so a press refused for lack of a cue does not use up the direction.
  if (!TakesInput() || !_wasChoosedStick || std::exchange(_wasChoosedDirection, true)) return;
  _secondStep = result;
  Shoot();
}

engine::Routine Story16MiniGame4::Shoot() {
  co_await engine::Wait(DELAY_NEXT_STEP);
  _UI2->SetActive(false);
  _stick->GetNode().SetActive(false);
  if (_shotCue) _shotCue->sprite = _stick->sprite;
  _showShoot->GetNode().SetActive(true);
  _showShoot->SetController(_showShootAnim);
  // Not awaited: the sound counts its own delay from the start of the shot while this routine goes
  // on.
  ShotSound();

  co_await engine::Wait(_showShoot->StateLength());
  _shootOnBall->SetEnabled(true);
  _ballUV->SetEnabled(true);
  co_await engine::Wait(_shootOnBall->StateLength());

  // The order must match ShotOutcome: 0 wins, 1 is one right choice, 2 is none.
  const engine::Controller outcomes[] = {_winAnimator, _lose1Animator, _lose2Animator};
  _ball->SetController(outcomes[ShotOutcome(_firstStep, _secondStep)]);
  _ball->SetEnabled(true);
  // Runs alongside, so the shot is hidden after one second however long the ball's animation
  // lasts.
  CloseAfterBall();
  co_await engine::Wait(kBeforeHidingTheShot);
  _showShoot->SetController(_hideShootAnim);
}

engine::Routine Story16MiniGame4::ShotSound() {
  co_await engine::Wait(DELAY_SOUND);
  PlayUnlessMuted(_audioSourceShoot, _audioClipShoot);
}

engine::Routine Story16MiniGame4::CloseAfterBall() {
  co_await engine::Wait(_ball->StateLength());
  // One right choice has its own animation but still loses.
  EndOnce(_firstStep && _secondStep ? MiniGamesResult::WIN : MiniGamesResult::LOSE);
}

// ---- The small parts

void SpinSpriteUV::Describe(engine::Schema<SpinSpriteUV>& schema) { schema.Field("speed", &SpinSpriteUV::speed); }

void SpinSpriteUV::OnFrame() {
  // Scaling by the frame time keeps the spin independent of the frame rate: at speed 0.25 the
  // picture scrolls one full height in 4 seconds.
  if (const auto renderer = GetNode().Get<engine::SpriteRenderer>())
    renderer->material.offset.y += speed * engine::DeltaTime();
}

void SpriteButton::Describe(engine::Schema<SpriteButton>& schema) { schema.Field("onClick", &SpriteButton::onClick); }

void SpriteButton::OnPointerDown(engine::PointerEvent& /*event*/) { onClick.Emit(); }

}  // namespace game
