/*
 * Plays the states of a controller on a node. `Advance` takes a transition if one is due, moves
 * the time, writes the fields and then fires the calls that the time has passed. Entering a state
 * marks it fresh, and the next `Advance` binds its tracks to fields before writing them. Curves
 * are written on each frame until the clip has ended, while steps are written when they change.
 * The tolerance is applied alike to both ends of a span of time, so a call near a frame's edge
 * fires in one frame and not again in the next.
 */
#include "engine/animation/Playback.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

/// Summed frame times fall just short of round numbers.
constexpr float kTolerance = 1e-4f;

/// Hands out the assets that a track collected when it was read.
class TrackAssets : public AssetSource {
 public:
  explicit TrackAssets(const Track& track) : _track(track) {}
  std::shared_ptr<Asset> Require(const std::string& address, std::string_view) override {
    // `at` throws for an address that the track did not collect.
    return _track.assets.at(address);
  }

 private:
  const Track& _track;
};

Ref<Node> FindTarget(Node& root, const std::string& path) {
  Ref<Node> node = root;
  if (path.empty() || path == ".") return node;
  // Each name is sought below the node found before it: "Panel/Icon" finds Panel, then Icon under
  // it. A name that is not found leaves the result null.
  for (const std::string& name : Split(path, "/")) node = node ? node->FindDescendant(name) : nullptr;
  return node;
}

}  // namespace

Animator::Playback::Playback(Controller played, std::shared_ptr<RestValues> rest)
    : controller(std::move(played)), parameters(controller->parameters), restValues(std::move(rest)) {
  Enter(controller->FirstState());
}

void Animator::Playback::Enter(const Clip& clip, float startTime) {
  state = &clip;
  length = clip.Length();
  time = startTime;
  // The fields are bound in the next `Advance`, which has the node at hand.
  _isFresh = true;
}

// A fresh state has not ended even at length 0, so its values are written once before a transition
// may leave it.
bool Animator::Playback::HasEnded() const { return !_isFresh && time + kTolerance >= length; }

void Animator::Playback::Advance(Node& node, float seconds) {
  TakeTransition();
  const bool loops = state->loop && length > 0;
  // Judged before the time moves, so the frame that reaches the end still writes the last values.
  // Negative seconds wake a clip that has ended.
  const bool isResting = HasEnded() && !loops && seconds >= 0;
  // Starting a little early lets a call at the very start fire: one at 0 lies after -0.0002 even
  // with the tolerance added.
  const float before = _isFresh ? time - 2 * kTolerance : time;
  // Time counts on past the end, so going backwards first returns to the end: at 5 in a clip of 2,
  // a step of -0.1 gives 1.9.
  time = std::max(0.f, (seconds < 0 && !loops ? std::min(time, length) : time) + seconds);
  if (isResting) return;
  if (std::exchange(_isFresh, false)) Bind(node);

  const float clipTime = loops ? std::fmod(time, length) : (HasEnded() ? length : time);
  const float now = time;
  for (Binding& binding : _bindings) {
    // Checked for each binding, as writing an earlier one may have cancelled this playback or
    // removed a target.
    if (!isCancelled && binding.field.Target()) Apply(binding, clipTime);
  }
  // Calls are timed within a lap. With length 2, going from 3.9 to 4.1 has its lap start at 2 and
  // covers 1.9 to 2.1, then -0.1 to 0.1 for the new lap, so calls at 2 and at 0 both fire.
  const float lapStart = loops ? std::floor(std::max(before, 0.f) / length) * length : 0;
  FireCalls(node, before - lapStart, now - lapStart);
  if (loops && now - lapStart + kTolerance >= length)
    FireCalls(node, before - lapStart - length, now - lapStart - length);
}

void Animator::Playback::TakeTransition() {
  for (const Transition& transition : controller->transitions) {
    // An empty `from` skips the state that is already the target, which would otherwise be entered
    // again and again.
    if (transition.from.empty() ? transition.to == state->name : transition.from != state->name) continue;
    const bool hasCondition = !transition.when.empty() || !transition.trigger.empty();
    if ((transition.atEnd || !hasCondition) && !HasEnded()) continue;
    const auto holds = [&](const auto& condition) { return parameters[condition.first] == condition.second; };
    if (!std::ranges::all_of(transition.when, holds)) continue;
    // Tested last because it clears the trigger; sooner, a transition held back by another
    // condition would use it up.
    if (!transition.trigger.empty() && std::exchange(parameters[transition.trigger], 0) == 0) continue;
    return Enter(*controller->FindState(transition.to));
  }
}

void Animator::Playback::Bind(Node& node) {
  _bindings.clear();
  for (const Track& track : state->tracks) {
    AnimatedField field(track.field);
    const Ref<Node> target = FindTarget(node, track.target);
    if (target && field.Bind(*target)) {
      _bindings.push_back({&track, std::move(field)});
    } else {
      // A track without a field is left out and the others still play.
      LogWarning("{}: the animation \"{}\" finds no {} on \"{}\"", node.Path(), controller->Name(), track.field,
                 track.target);
    }
  }
}

void Animator::Playback::Apply(Binding& binding, float clipTime) {
  const Track& track = *binding.track;
  if (track.curves.empty()) return ApplyStep(binding, clipTime);

  // The whole field is read first so that channels without a curve keep their present value.
  Vec4 value = binding.field.Read();
  Vec4 rest(0);
  if (track.relative) {
    // "offset" and "offset.y" share their rest value.
    const bool hasChannel = track.field.size() > 2 && track.field[track.field.size() - 2] == '.';
    const std::string whole = track.field.substr(0, track.field.size() - (hasChannel ? 2 : 0));
    // `try_emplace` keeps the value stored first, so later frames and runs add to the same rest.
    rest = restValues->try_emplace({binding.field.Target(), whole}, value).first->second;
  }
  int channel = binding.field.FirstChannel();
  for (const Curve& curve : track.curves) {
    value[channel] = rest[channel] + curve.At(clipTime);
    ++channel;
  }
  binding.field.Write(value);
}

void Animator::Playback::ApplyStep(Binding& binding, float clipTime) {
  const Data* current = nullptr;
  for (const auto& [stepTime, value] : binding.track->steps) {
    if (stepTime <= clipTime + kTolerance) current = &value;
  }
  // Steps are compared by address, so a value is switched once and not on every frame. Before the
  // first step nothing is written.
  if (std::exchange(binding.lastStep, current) == current || !current) return;
  TrackAssets assets(*binding.track);
  binding.field.Switch(*current, assets);
}

void Animator::Playback::FireCalls(Node& node, float after, float upTo) {
  // Held apart from `state`, which a call may change during the loop. When time runs backwards,
  // `upTo` lies before `after` and nothing fires.
  const Clip& clip = *state;
  for (const auto& [callTime, calls] : clip.calls) {
    if (callTime <= after + kTolerance || callTime > upTo + kTolerance) continue;
    for (const Data& call : calls.AsList()) {
      // Tested before each call, as the one before may have destroyed the node.
      if (!node.IsDestroyed()) Call(call, node).Invoke();
    }
  }
}

}  // namespace engine
