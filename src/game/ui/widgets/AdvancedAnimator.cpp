/*
 * Keeps the latest value of each parameter by name beside passing it to the animator, so that an
 * activation can write them all again. On each frame while active it compares the animator's state
 * name with the one seen before, and runs the callbacks for a state that was entered and then
 * those for a state that was left or is past its end. Wait states take the same route: creation
 * registers a start callback that disables the animator, and SetParam enables it again.
 */
#include "game/ui/widgets/AdvancedAnimator.h"

#include "engine/Engine.h"

namespace game {

REGISTER_COMPONENT(AdvancedAnimator);
REGISTER_COMPONENT(AdvancedAnimatorViewModel);

void AdvancedAnimator::Describe(engine::Schema<AdvancedAnimator>& schema) {
  schema.Field("waitAnimationNames", &AdvancedAnimator::WaitAnimationNames);
  schema.Handler("SetTrigger", &AdvancedAnimator::SetTrigger);
  schema.Handler("ResetTrigger", &AdvancedAnimator::ResetTrigger);
  schema.Handler("ResetVars", &AdvancedAnimator::ResetVars);
}

void AdvancedAnimator::SetFloat(const std::string& parameterName, float value) {
  SetParam(AnimatorParamValue::CreateFloatParam(parameterName, value));
}

void AdvancedAnimator::SetInteger(const std::string& parameterName, int value) {
  SetParam(AnimatorParamValue::CreateIntParam(parameterName, value));
}

void AdvancedAnimator::SetBool(const std::string& parameterName, bool value) {
  SetParam(AnimatorParamValue::CreateBoolParam(parameterName, value));
}

void AdvancedAnimator::SetTrigger(const std::string& parameterName) {
  SetParam(AnimatorParamValue::CreateTriggerParam(parameterName, true));
}

void AdvancedAnimator::ResetTrigger(const std::string& parameterName) {
  SetParam(AnimatorParamValue::CreateTriggerParam(parameterName, false));
}

// Enabling comes first because a wait state may have disabled the animator. Without a controller
// the value is only stored, and OnEnable writes it once there is one.
void AdvancedAnimator::SetParam(const AnimatorParamValue& param) {
  Player().SetEnabled(true);
  _params.insert_or_assign(param.Name(), param);
  if (IsCorrect()) AnimatorExtensions::SetParam(Player(), param);
}

// Registered callbacks stay; only the stored parameters go, so the next activation has none to
// write.
void AdvancedAnimator::ResetVars() {
  Player().Replay();
  _params.clear();
}

AdvancedAnimator::HandlerId AdvancedAnimator::RegisterStateStartHandler(const std::string& stateName,
                                                                        Callback callback) {
  // Start and complete callbacks draw on one counter, so an id is never shared between the two
  // maps. The first id is 1.
  _stateStartHandlers[stateName][++_lastHandlerId] = std::move(callback);
  return _lastHandlerId;
}

void AdvancedAnimator::UnregisterStateStartHandler(const std::string& stateName, HandlerId handler) {
  _stateStartHandlers[stateName].erase(handler);
}

AdvancedAnimator::HandlerId AdvancedAnimator::RegisterStateCompleteHandler(const std::string& stateName,
                                                                           Callback callback) {
  _stateCompleteHandlers[stateName][++_lastHandlerId] = std::move(callback);
  return _lastHandlerId;
}

void AdvancedAnimator::UnregisterStateCompleteHandler(const std::string& stateName, HandlerId handler) {
  _stateCompleteHandlers[stateName].erase(handler);
}

void AdvancedAnimator::OnCreate() {
  for (const std::string& name : WaitAnimationNames) {
    RegisterStateStartHandler(name, [this] { Player().SetEnabled(false); });
  }
}

void AdvancedAnimator::OnEnable() {
  // With no previous state, the first frame reports a start even if the animator is still in the
  // same state as before, and reports no completion.
  _prevStateName.reset();
  Player().SetEnabled(true);
  WriteVariables();
}

void AdvancedAnimator::OnFrame() {
  if (!IsActive()) return;

  const std::string state = Player().StateName();
  const bool isPastEnd = Player().NormalizedTime() >= 1;
  // The new state is stored before any callback runs. Going from "a" to "b" runs the start
  // callbacks of "b", then the complete callbacks of "a".
  const std::optional<std::string> previous = std::exchange(_prevStateName, state);
  if (state != previous) Run(_stateStartHandlers, state);
  if (previous && (state != previous || isPastEnd)) Run(_stateCompleteHandlers, *previous);
}

engine::Animator& AdvancedAnimator::Player() const { return *GetNode().Get<engine::Animator>(); }

void AdvancedAnimator::WriteVariables() const {
  if (!IsCorrect()) return;
  for (const auto& [name, param] : _params) AnimatorExtensions::SetParam(Player(), param);
}

// The loop walks a copy, so a callback that is unregistered during the pass still runs in it, and
// one that is added waits for the next pass.
void AdvancedAnimator::Run(const Handlers& handlers, const std::string& stateName) {
  const auto found = handlers.find(stateName);
  if (found == handlers.end()) return;
  // A callback may register and unregister others.
  for (const auto& [id, callback] : std::map(found->second)) callback();
}

void AdvancedAnimatorViewModel::Describe(engine::Schema<AdvancedAnimatorViewModel>& schema) {
  schema.Field("waitAnimationNames", &AdvancedAnimatorViewModel::_waitAnimationNames);
}

}  // namespace game
