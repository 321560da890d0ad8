/*
 * Carries a mini-game from registration to its reported result. `Register` fills `_myInk`, which
 * the end of the game dereferences, so it has to run before any outcome is decided. The two
 * `EndOnce` variants share `_hasEnded`, which lets one outcome through to `EndGames`; the same
 * flag closes `TakesInput` and, by default, stops `CountSeconds`.
 */
#include "game/minigames/MiniGame.h"

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/StoryKeys.h"

namespace game {
namespace {
constexpr engine::Vec3 kGamePosition{0, 0, 1};
constexpr engine::Vec3 kGameScale{1, 1, 1.6f};
constexpr int kSoundOff = 1;
}  // namespace

void MiniGame::PlayUnlessMuted(const engine::Ref<engine::AudioSource>& source, const Clip& clip) {
  if (engine::Prefs().GetInt(pref::kSoundOff) == kSoundOff) return engine::Get<engine::AudioMixer>().SetMasterVolume(0);
  Play(source, clip);
}

void MiniGame::Play(const engine::Ref<engine::AudioSource>& source, const Clip& clip) {
  if (source && clip) source->PlayOneShot(clip);
}

engine::Ref<engine::Collider> MiniGame::ColliderUnderPointer(engine::Ref<engine::Camera> camera) {
  return engine::Get<engine::Colliders>().UnderScreenPoint(engine::Get<engine::Input>().PointerPosition(),
                                                           engine::LayerMask::All(), std::move(camera));
}

void MiniGame::Register(const engine::Ref<engine::Node>& root) {
  _myInk = MyInk::Find();
  _myInk->templateMiniGames = root;
  root->SetParent(_myInk->parentMiniGames);
  root->SetLocalPosition(kGamePosition);
  root->SetScale(kGameScale);
}

bool MiniGame::RegisterAndStart(const engine::Ref<engine::Node>& root, const std::function<void()>& start) {
  // Stays outside the guarded steps: losing the game after a throw already needs the `_myInk` that
  // this sets.
  Register(root);
  return StartOrLose(start);
}

bool MiniGame::StartOrLose(const std::function<void()>& start) {
  try {
    start();
    return true;
  } catch (const std::exception& failure) {
    engine::LogError("The mini-game {} cannot start, and counts as lost: {}", GetNode().Name(), failure.what());
    // If `start` had decided an outcome before it threw, this call changes nothing and the first
    // outcome stands.
    EndOnce(MiniGamesResult::LOSE);
    return false;
  }
}

bool MiniGame::TakesInput() const {
  if (_hasEnded) return false;
  if (!_hasAppeared) {
    // A game may be asked before it has registered, so an empty `_myInk` falls back to a search.
    const engine::Ref<MyInk> story = _myInk ? _myInk : MyInk::Find();
    _hasAppeared = !story || story->IsDarkeningOver();
  }
  return _hasAppeared;
}

bool MiniGame::EndOnce(int result, engine::Seconds wait) {
  // The flag flips before the wait in `EndGames`, so a second outcome that arrives during the
  // pause is already refused.
  if (std::exchange(_hasEnded, true)) return false;
  EndGames(result, wait);
  return true;
}

bool MiniGame::EndOnceWithoutResult(engine::Seconds wait) {
  if (std::exchange(_hasEnded, true)) return false;
  EndGames(std::nullopt, wait);
  return true;
}

engine::Routine MiniGame::EndGames(std::optional<int> result, engine::Seconds wait) {
  co_await engine::Wait(wait);
  // A variable that the story lacks is logged, and the story still gets its result and its screen back.
  engine::Guarded(this, [&] { BeforeResult(); });
  // Written before the script function is called, so that the script finds the new result; without
  // a result the variable is left alone.
  if (result) _myInk->Vars().Set(InkVar::kMiniGameResult, *result);
  _myInk->Vars().Call(InkFunction::kMiniGame, {0, 0, 0});
  engine::Guarded(this, [&] { AfterResultTaken(); });
  _myInk->DestroyMiniGames();
}

engine::Routine MiniGame::CountSeconds(int limit) {
  // With a limit of 3, `OnSecond` gets 1 at once, 2 after one second and 3 after two, and
  // `OnTimeUp` follows at three. `IsCounting` is asked again after each wait, so a game that ends
  // during the last second never runs out of time.
  for (int count = 0; IsCounting();) {
    if (count >= limit) co_return OnTimeUp();
    OnSecond(++count);
    co_await engine::Wait(1s);
  }
}

}  // namespace game
