/*
 * Runs a round as a chain of routines: the hint, the darkening that hides it, then a tap window
 * with its own timer. OnFrame turns a press into a rock index and hands it to TrueTap or FalseTap,
 * which let RockAttempts decide whether play goes on, starts over or ends. A replay resets the
 * rocks and enters the chain again at StartInteractive. These steps share _isTapOn as their gate,
 * open while a round awaits a tap, and Finish is the common exit for win, loss and time-out.
 */
#include "game/minigames/games/rocks/Story20RockGame.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"

namespace game {

REGISTER_COMPONENT(Story20MiniGame1);
REGISTER_COMPONENT(Story20MiniGame2);

template <class Game>
void Story20RockGame::DescribeRocks(engine::Schema<Game>& schema) {
  schema.Field("ParentThisMiniGame", &Game::ParentThisMiniGame).Required();
  schema.Field("Rocks", &Game::Rocks).Required();
  schema.Field("TrueFalseRoks", &Game::TrueFalseRoks).Required();
  schema.Field("LightningRocks", &Game::LightningRocks).Required();
  schema.Field("siluet", &Game::_siluet);
  schema.Field("darkening", &Game::_darkening).Required();
  schema.Field("animationShake", &Game::_animationShake);
  schema.Field("audioSource", &Game::_audioSource);
  schema.Field("audioClipTrue", &Game::_audioClipTrue);
  schema.Field("audioClipFalse", &Game::_audioClipFalse);
}

void Story20RockGame::OnStart() {
  _isTapOn = false;
  RegisterAndStart(ParentThisMiniGame, [this] {
    // The three lists are parallel: one index picks a rock, its truth and its light, so unequal
    // lengths are refused before the first round starts.
    if (LightningRocks.size() != Rocks.size() || TrueFalseRoks.size() != Rocks.size()) {
      throw std::invalid_argument("the rocks, their truths and their lights must be as many");
    }
    StartInteractive();
  });
}

engine::Routine Story20RockGame::StartInteractive() {
  co_await engine::Wait(DELAY_START);
  if (_hint == Hint::Shake) {
    ShakeFalseRocks(true);
    co_await engine::Wait(DELAY_AFTER_SHAKE);
  } else if (_siluet) {
    _siluet->GetNode().SetActive(true);
    _siluet->Replay();
    co_await engine::Wait(_siluet->StateLength());
  }
  _darkening->GetNode().SetActive(true);
  _darkening->Replay();
  StartInteractiveWithTap();
}

engine::Routine Story20RockGame::StartInteractiveWithTap() {
  const float length = _darkening->StateLength();
  // The hint goes away halfway through the darkening. With a length of 2 s that is after 1 s; the
  // dark node then stays for 0.5 + 1 = 1.5 s more before taps open.
  co_await engine::Wait(length / 2);
  if (_hint == Hint::Shake) {
    ShakeFalseRocks(false);
  } else if (_siluet) {
    _siluet->GetNode().SetActive(false);
  }
  co_await engine::Wait(kDarkAfterHint.count() + length / 2);
  _darkening->GetNode().SetActive(false);
  _isTapOn = true;
  // Stopping the old timer first keeps it from ending a replayed round, which gets its full 60 s.
  _timer.Stop();
  _timer = Timer();
}

engine::Routine Story20RockGame::Timer() {
  co_await engine::Wait(kAttemptTime);
  _isTapOn = false;
  Finish(MiniGamesResult::LOSE);
}

void Story20RockGame::OnFrame() {
  if (!_isTapOn || !TakesInput() || !engine::Get<engine::Input>().WasPressed()) return;
  const engine::Ref<engine::Collider> hit = ColliderUnderPointer();
  if (!hit) return;
  // Rocks are named by their number from 1; a tap on anything else, such as the plate, is no try.
  const std::optional<int> number = engine::TryParseInt(hit->GetNode().Name());
  if (!number || *number < 1 || *number > std::ssize(Rocks)) return;
  // Taps close while this one is handled. TrueTap opens them again; after a false tap they stay
  // closed until the replayed round opens them.
  _isTapOn = false;
  const int index = *number - 1;
  // A rock must not count twice toward the five, so its collider stays off until Replay turns it
  // on again.
  Rocks[index]->GetInTree<engine::Collider>()->SetEnabled(false);
  if (TrueFalseRoks.at(index)) {
    TrueTap(index);
  } else {
    FalseTap(index);
  }
}

void Story20RockGame::TrueTap(int index) {
  LightningRocks.at(index)->SetActive(true);
  StartAudio(true);
  _isTapOn = true;
  if (_attempts.Tap(true) == RockAttempts::Outcome::Won) {
    _isTapOn = false;
    Finish(MiniGamesResult::WIN);
  }
}

void Story20RockGame::FalseTap(int index) {
  if (_hint == Hint::Shake) {
    ShakeFalseRocks(true);
  } else {
    LightningRocks.at(index)->SetActive(true);
  }
  // With 2 attempts at the start, the first false tap leaves 1 and gives Replay, the second leaves
  // 0 and gives Lost.
  const RockAttempts::Outcome outcome = _attempts.Tap(false);
  StartAudio(false);
  _timer.Stop();
  if (outcome == RockAttempts::Outcome::Replay) {
    Replay();
  } else {
    Finish(MiniGamesResult::LOSE);
  }
}

engine::Routine Story20RockGame::Replay() {
  co_await engine::Wait(1s);
  _darkening->GetNode().SetActive(true);
  _darkening->Replay();
  const float length = _darkening->StateLength();
  co_await engine::Wait(length / 2);
  for (size_t index = 0; index < LightningRocks.size(); ++index) {
    LightningRocks[index]->SetActive(false);
    Rocks[index]->GetInTree<engine::Collider>(engine::Search::All)->SetEnabled(true);
    if (_hint == Hint::Shake) {
      // FalseTap set the false rocks shaking again. The rotation is zeroed along with the
      // controller, so that no rock starts the next round tilted.
      if (const auto animator = Rocks[index]->Get<engine::Animator>()) animator->SetController(nullptr);
      Rocks[index]->SetRotation(engine::Vec3(0));
    }
  }
  co_await engine::Wait(length / 2);
  _darkening->GetNode().SetActive(false);
  StartInteractive();
}

void Story20RockGame::StartAudio(bool isTrue) const {
  PlayUnlessMuted(_audioSource, isTrue ? _audioClipTrue : _audioClipFalse);
}

void Story20RockGame::ShakeFalseRocks(bool isShaking) const {
  for (size_t index = 0; index < Rocks.size(); ++index) {
    if (TrueFalseRoks[index]) continue;
    if (const auto animator = Rocks[index]->Get<engine::Animator>()) {
      animator->SetController(isShaking ? _animationShake : nullptr);
    }
    if (!isShaking) Rocks[index]->SetRotation(engine::Vec3(0));
  }
}

// The outcome is decided once: a timer that runs out after the fifth true tap changes nothing.
void Story20RockGame::Finish(MiniGamesResult result) {
  _timer.Stop();
  EndOnce(result);
}

}  // namespace game
