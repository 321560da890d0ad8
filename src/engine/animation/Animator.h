#pragma once

#include "engine/base/Asset.h"
#include "engine/scene/Component.h"

namespace engine {

class Animation;

/// What an `Animator` plays: one clip, or several named states with parameters and transitions.
using Controller = std::shared_ptr<Animation>;

/// Plays a controller on its node and that node's descendants. It starts over whenever its node is switched on, and
/// holds still while it is disabled. A clip that has ended leaves its last values and writes no more.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;
  static void Describe(Schema<Animator>& schema);

  const Controller& GetController() const { return _controller; }
  /// Starts over in the controller's first state, even when it is the same controller. Null stops.
  void SetController(Controller controller);
  /// `SetController`, then a wait for the state's length: `co_await animator->PlayAndWait(_hide)`.
  Pause PlayAndWait(Controller controller);

  /// Back to the first state, with the parameters at their authored values.
  void Replay();
  /// Goes to a state. An unknown name is logged and changes nothing.
  void Play(const std::string& state, float normalizedTime = 0);

  /// The current state's length in seconds, whatever the speed. Right at once, also on a node that is switched off.
  float StateLength() const;
  const std::string& StateName() const;
  /// 1 at the end of the clip; it counts on past that.
  float NormalizedTime() const;

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  /// Truth values and triggers are 1 and 0. Setting an unknown parameter logs a warning.
  bool HasParameter(const std::string& name) const;
  float Parameter(const std::string& name) const;
  void SetParameter(const std::string& name, float value);
  /// A trigger stays set until a transition takes it.
  void SetTrigger(const std::string& name) { SetParameter(name, 1); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Animators;
  struct Playback;

  Playback* CurrentPlayback() const;
  void Advance(float seconds);

  Controller _controller;
  float _speed = 1;
  bool _isListed = false;
  mutable std::shared_ptr<Playback> _playback;
};

}  // namespace engine
