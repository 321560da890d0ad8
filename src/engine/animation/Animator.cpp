/*
 * Turns calls on the component into changes to a playback, and moves the running animators in the
 * Animate phase of a frame. `OnEnable` puts an animator on the list of `Animators`, which calls
 * `Advance` until it is destroyed or stops running. `CurrentPlayback` makes the playback when
 * something first asks for it, so queries are right before any frame has passed. `Replay` merely
 * marks the old playback as cancelled, and the next query or frame builds its successor.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Playback.h"
#include "engine/base/Log.h"

namespace engine {

/// Advances the running animators, once a frame.
class Animators : public System {
 public:
  void Add(Animator& animator) {
    // The flag keeps an animator that is disabled and enabled again within a frame from being
    // listed, and so advanced, twice.
    if (!std::exchange(animator._isListed, true)) _animators.emplace_back(animator);
  }

  void OnPhase(Phase phase) override {
    if (phase != Phase::Animate) return;
    // By index: a clip may switch on a node with an animator, which must move in this same frame.
    for (size_t index = 0; index < _animators.size(); ++index) {
      // The pointer is taken out first, as `Advance` may enable another animator and make the
      // vector move its elements.
      Animator* animator = _animators[index].Get();
      if (animator && animator->IsRunning()) Guarded(animator, [&] { animator->Advance(DeltaTime()); });
    }
    // The assignment inside the test also clears `_isListed`, without which a later `OnEnable`
    // could not list the animator again.
    std::erase_if(_animators, [](const Ref<Animator>& animator) {
      return !animator || !(animator->_isListed = animator->IsRunning());
    });
  }

 private:
  std::vector<Ref<Animator>> _animators;
};

REGISTER_COMPONENT(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Schema<Animator>& schema) {
  schema.Field("controller", &Animator::_controller);
  schema.Field("speed", &Animator::_speed);
  schema.Handler("Replay", &Animator::Replay);
  schema.Handler("SetTrigger", &Animator::SetTrigger);
}

void Animator::SetController(Controller controller) {
  _controller = std::move(controller);
  Replay();
}

Pause Animator::PlayAndWait(Controller controller) {
  SetController(std::move(controller));
  return Wait(StateLength());
}

void Animator::Replay() {
  // Not reset here, because this may be called from within that playback's own `Advance`.
  if (_playback) _playback->isCancelled = true;
}

void Animator::Play(const std::string& state, float normalizedTime) {
  const Clip* clip = _controller ? _controller->FindState(state) : nullptr;
  if (!clip) return LogWarning("{}: there is no state \"{}\"", Path(), state);
  // With a clip of 2 seconds, 0.25 enters at 0.5 seconds.
  CurrentPlayback()->Enter(*clip, clip->Length() * normalizedTime);
}

float Animator::StateLength() const { return _controller ? CurrentPlayback()->length : 0; }

const std::string& Animator::StateName() const {
  static const std::string kNone;
  return _controller ? CurrentPlayback()->state->name : kNone;
}

// A state without length counts as finished, which also avoids dividing by zero. At 3 seconds into
// a clip of 2 this gives 1.5.
float Animator::NormalizedTime() const { return StateLength() > 0 ? CurrentPlayback()->time / StateLength() : 1; }

bool Animator::HasParameter(const std::string& name) const {
  return _controller && _controller->parameters.contains(name);
}

float Animator::Parameter(const std::string& name) const {
  return HasParameter(name) ? CurrentPlayback()->parameters.at(name) : 0;
}

void Animator::SetParameter(const std::string& name, float value) {
  if (!HasParameter(name)) return LogWarning("{}: there is no parameter \"{}\"", Path(), name);
  CurrentPlayback()->parameters[name] = value;
}

void Animator::OnEnable() { Get<Animators>().Add(*this); }

void Animator::OnDisable() {
  // Disabling just the component keeps the playback, so it goes on from the same place when
  // enabled again.
  if (!GetNode().IsActive()) Replay();
}

Animator::Playback* Animator::CurrentPlayback() const {
  if (!_controller) return nullptr;
  // Comparing controllers also catches a `_controller` that was set without `Replay`.
  if (!_playback || _playback->isCancelled || _playback->controller != _controller) {
    // Rest values pass from run to run. If a relative track that adds 5 to a field at 10 were
    // restarted at 13 without them, it would take 13 as its rest and end at 18.
    auto restValues = _playback ? _playback->restValues : std::make_shared<Playback::RestValues>();
    _playback = std::make_shared<Playback>(_controller, std::move(restValues));
  }
  return _playback.get();
}

void Animator::Advance(float seconds) {
  if (!CurrentPlayback()) return;
  // This copy keeps the playback alive if a call made by the clip causes `_playback` to be
  // replaced meanwhile.
  const std::shared_ptr<Playback> playback = _playback;
  playback->Advance(GetNode(), seconds * _speed);
}

}  // namespace engine
