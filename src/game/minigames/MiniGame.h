#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class Collider;
}  // namespace engine

namespace game {

class MyInk;

enum class MiniGamesResult { LOSE = 0, WIN = 1 };

/// What every mini-game does at its start and its end. A game registers its root with `Register`, decides its outcome
/// once with `EndOnce`, and reads the player only while `TakesInput` says so.
class MiniGame : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  /// The wait before most games report their outcome.
  static constexpr engine::Seconds kPauseBeforeEnd{1};

  /// From the moment the outcome is decided.
  bool HasEnded() const { return _hasEnded; }
  /// A game that measures the screen and lays itself out by it is seen as the story sees its places. Every other is
  /// laid out for the phone's view, which the host keeps whole across on a narrower screen.
  virtual bool LaysItselfOut() const { return false; }
  /// From the moment the darkening that brought the game in has cleared until the outcome is decided. A tap made
  /// while the game is still appearing, or after it has ended, counts for nothing. Without a story, nothing darkens.
  bool TakesInput() const;

  /// The sound rule of the newer games: with the sound off the global volume goes to 0 and nothing plays.
  static void PlayUnlessMuted(const engine::Ref<engine::AudioSource>& source, const Clip& clip);
  /// The older games play without asking. A missing source or clip plays nothing.
  static void Play(const engine::Ref<engine::AudioSource>& source, const Clip& clip);
  /// The collider under the finger, nearest first, as the camera sees it. No camera means the main one.
  static engine::Ref<engine::Collider> ColliderUnderPointer(engine::Ref<engine::Camera> camera = {});

 protected:
  /// Finds the controller, and hands it the game's root to remove afterwards.
  void Register(const engine::Ref<engine::Node>& root);
  /// Registers the root, then takes the game's first steps with `StartOrLose`.
  bool RegisterAndStart(const engine::Ref<engine::Node>& root, const std::function<void()>& start);
  /// Steps of a registered game that throw, as over a damaged template, are logged and the game ends as lost, so that
  /// the story goes on; that yields false.
  bool StartOrLose(const std::function<void()>& start);

  /// Decides the outcome, once: after `wait` the result goes into "GameResult", the script takes it, and the screen is
  /// given back. Later calls change nothing and return false.
  bool EndOnce(int result, engine::Seconds wait = kPauseBeforeEnd);
  bool EndOnce(MiniGamesResult result, engine::Seconds wait = kPauseBeforeEnd) {
    return EndOnce(static_cast<int>(result), wait);
  }
  /// The same for a game that reports only through variables of its own: "GameResult" keeps what it held.
  bool EndOnceWithoutResult(engine::Seconds wait = kPauseBeforeEnd);
  /// Before "GameResult" is written: for a game that reports more than its result.
  virtual void BeforeResult() {}
  /// After the script has taken the result, before the game is removed.
  virtual void AfterResultTaken() {}

  /// Counts whole seconds, one at once and one a second, up to `limit`; then `OnTimeUp`. It stops when `IsCounting`
  /// turns false. Restart it for a new try.
  engine::Routine CountSeconds(int limit);
  virtual bool IsCounting() const { return !_hasEnded; }
  virtual void OnSecond(int /*count*/) {}
  virtual void OnTimeUp() {}

  engine::Ref<MyInk> _myInk;

 private:
  engine::Routine EndGames(std::optional<int> result, engine::Seconds wait);

  /// Once true, it stays so: a darkening later in the game does not take the player's hands away.
  mutable bool _hasAppeared = false;
  bool _hasEnded = false;
};

}  // namespace game
