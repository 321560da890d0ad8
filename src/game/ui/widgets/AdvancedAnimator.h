#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/ui/widgets/AnimatorParamValue.h"

namespace game {

/// Sits after an `Animator` on its node. It remembers the parameters set through it and writes them again at every
/// activation, reports states that start and complete, and rests the animator in a wait state until the next
/// parameter is set.
class AdvancedAnimator : public engine::Component {
 public:
  using Callback = std::function<void()>;
  /// Names a registered callback, to unregister it by.
  using HandlerId = int;

  static void Describe(engine::Schema<AdvancedAnimator>& schema);

  void SetFloat(const std::string& parameterName, float value);
  void SetInteger(const std::string& parameterName, int value);
  void SetBool(const std::string& parameterName, bool value);
  void SetTrigger(const std::string& parameterName);
  void ResetTrigger(const std::string& parameterName);
  void SetParam(const AnimatorParamValue& param);
  /// Takes the animator back to its first state and forgets the parameters.
  void ResetVars();

  HandlerId RegisterStateStartHandler(const std::string& stateName, Callback callback);
  void UnregisterStateStartHandler(const std::string& stateName, HandlerId handler);
  /// The callback runs when the state is left, and on every frame that it spends past its end.
  HandlerId RegisterStateCompleteHandler(const std::string& stateName, Callback callback);
  void UnregisterStateCompleteHandler(const std::string& stateName, HandlerId handler);

  bool HasAnimationParam(const std::string& paramName) const { return Player().HasParameter(paramName); }
  /// The animator has a controller.
  bool IsCorrect() const { return Player().GetController() != nullptr; }
  bool IsActive() const { return IsCorrect() && Player().IsRunning(); }

  /// Read once, at creation.
  std::vector<std::string> WaitAnimationNames;

 private:
  /// By state; ids rise, so each state's callbacks are in the order of registration.
  using Handlers = std::map<std::string, std::map<HandlerId, Callback>>;

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  engine::Animator& Player() const;
  void WriteVariables() const;
  static void Run(const Handlers& handlers, const std::string& stateName);

  std::map<std::string, AnimatorParamValue> _params;
  Handlers _stateStartHandlers;
  Handlers _stateCompleteHandlers;
  HandlerId _lastHandlerId = 0;
  /// Nothing on the first frame after an activation.
  std::optional<std::string> _prevStateName;
};

/// An authored list of wait states.
class AdvancedAnimatorViewModel : public engine::Component {
 public:
  static void Describe(engine::Schema<AdvancedAnimatorViewModel>& schema);

  const std::vector<std::string>& WaitAnimationNames() const { return _waitAnimationNames; }

 private:
  std::vector<std::string> _waitAnimationNames;
};

}  // namespace game
