#pragma once

#include <string>

namespace engine {
class Animator;
}

namespace game {

enum class AnimatorParamType { FLOAT = 0, INT = 1, BOOL = 2, TRIGGER = 3 };

/// Converts to and from the codes that animation tools give the kinds of parameter. Any other value throws.
namespace AnimationParamTypeExtensions {
int ToControllerType(AnimatorParamType type);
AnimatorParamType ToAnimatorParamType(int type);
}  // namespace AnimationParamTypeExtensions

/// One parameter of an animator with its value. Every kind is stored as a float.
class AnimatorParamValue {
 public:
  AnimatorParamValue(std::string name, AnimatorParamType type, float value)
      : _name(std::move(name)), _rawValue(value), _type(type) {}

  static AnimatorParamValue CreateFloatParam(std::string name, float value);
  static AnimatorParamValue CreateIntParam(std::string name, int value);
  static AnimatorParamValue CreateBoolParam(std::string name, bool value);
  static AnimatorParamValue CreateTriggerParam(std::string name, bool needSetTrigger);
  static AnimatorParamValue CreateEmpty();

  static float BoolToFloat(bool value) { return value ? 1.f : 0.f; }
  static bool FloatToBool(float value) { return value != 0; }

  const std::string& Name() const { return _name; }
  float RawValue() const { return _rawValue; }
  AnimatorParamType Type() const { return _type; }

  float GetFloat() const { return _rawValue; }
  /// Cut toward zero.
  int GetInt() const;
  bool GetBool() const { return FloatToBool(_rawValue); }
  bool IsSetTrigger() const { return GetBool(); }
  AnimatorParamValue InversedParamValue() const { return {_name, _type, BoolToFloat(!GetBool())}; }

 private:
  std::string _name;
  float _rawValue;
  AnimatorParamType _type;
};

namespace AnimatorExtensions {
void SetParam(engine::Animator& animator, const AnimatorParamValue& paramValue);
}

}  // namespace game
