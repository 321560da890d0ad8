/*
 * Packs every kind of parameter into a name, a kind and one float, and unpacks it again when it is
 * handed to the animator. The kinds also map to the numeric codes of animation tools through a
 * table indexed by the enum, which is searched for the way back.
 */
#include "game/ui/widgets/AnimatorParamValue.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "engine/animation/Animator.h"

namespace game {
namespace {

/// By `AnimatorParamType`.
constexpr std::array kControllerTypes{1, 3, 4, 9};

}  // namespace

int AnimationParamTypeExtensions::ToControllerType(AnimatorParamType type) {
  // A negative value turns into a huge index, so the one comparison below rejects it too.
  const auto index = static_cast<size_t>(type);
  if (index >= kControllerTypes.size()) throw std::out_of_range("type");
  return kControllerTypes[index];
}

AnimatorParamType AnimationParamTypeExtensions::ToAnimatorParamType(int type) {
  const auto found = std::ranges::find(kControllerTypes, type);
  if (found == kControllerTypes.end()) throw std::out_of_range("type");
  // The position in the table is the enum's value: code 4 stands at index 2, which is BOOL.
  return static_cast<AnimatorParamType>(found - kControllerTypes.begin());
}

AnimatorParamValue AnimatorParamValue::CreateFloatParam(std::string name, float value) {
  return {std::move(name), AnimatorParamType::FLOAT, value};
}

AnimatorParamValue AnimatorParamValue::CreateIntParam(std::string name, int value) {
  // A float holds whole numbers exactly only up to 16777216; 16777217 comes back as 16777216.
  return {std::move(name), AnimatorParamType::INT, static_cast<float>(value)};
}

AnimatorParamValue AnimatorParamValue::CreateBoolParam(std::string name, bool value) {
  return {std::move(name), AnimatorParamType::BOOL, BoolToFloat(value)};
}

AnimatorParamValue AnimatorParamValue::CreateTriggerParam(std::string name, bool needSetTrigger) {
  return {std::move(name), AnimatorParamType::TRIGGER, BoolToFloat(needSetTrigger)};
}

AnimatorParamValue AnimatorParamValue::CreateEmpty() {
  // `lowest()` is the most negative float; `min()` would be the smallest positive one.
  return CreateFloatParam("", std::numeric_limits<float>::lowest());
}

int AnimatorParamValue::GetInt() const {
  using Limits = std::numeric_limits<int>;
  // Converting a float outside the range of int is undefined, hence the clamp. It works in double
  // because float cannot hold 2147483647: that value is stored as 2147483648 and clamped back
  // here.
  return static_cast<int>(std::clamp<double>(_rawValue, Limits::min(), Limits::max()));
}

void AnimatorExtensions::SetParam(engine::Animator& animator, const AnimatorParamValue& paramValue) {
  switch (paramValue.Type()) {
    case AnimatorParamType::FLOAT:
      return animator.SetParameter(paramValue.Name(), paramValue.GetFloat());
    case AnimatorParamType::INT:
      return animator.SetParameter(paramValue.Name(), static_cast<float>(paramValue.GetInt()));
    case AnimatorParamType::BOOL:
    case AnimatorParamType::TRIGGER:
      // Any value other than 0 reaches the animator as exactly 1.
      return animator.SetParameter(paramValue.Name(), AnimatorParamValue::BoolToFloat(paramValue.GetBool()));
  }
}

}  // namespace game
