#pragma once

#include <map>

#include "engine/animation/AnimatedField.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace engine {

/// One run of a controller on a node. Internal to the engine.
///
/// What a clip switches or calls may give the animator another controller; the old playback is then cancelled and
/// stops where it is.
struct Animator::Playback {
  /// What fields held before a relative track first moved them, by target and field.
  using RestValues = std::map<std::pair<const Object*, std::string>, Vec4>;

  Playback(Controller played, std::shared_ptr<RestValues> rest);

  void Enter(const Clip& clip, float startTime = 0);
  void Advance(Node& node, float seconds);

  Controller controller;
  std::map<std::string, float> parameters;
  std::shared_ptr<RestValues> restValues;
  const Clip* state = nullptr;
  float length = 0;
  float time = 0;
  bool isCancelled = false;

 private:
  struct Binding {
    const Track* track;
    AnimatedField field;
    const Data* lastStep = nullptr;
  };

  bool HasEnded() const;
  void TakeTransition();
  void Bind(Node& node);
  void Apply(Binding& binding, float clipTime);
  void ApplyStep(Binding& binding, float clipTime);
  void FireCalls(Node& node, float after, float upTo);

  std::vector<Binding> _bindings;
  bool _isFresh = true;
};

}  // namespace engine
