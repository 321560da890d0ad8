#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Signal.h"

namespace engine {

struct Touch;

/// Whether an action reports presses or a changing value.
enum class ActionKind { Button, Value };

/// Disabled; waiting for its control; or actuated, first started and then performed at each change.
enum class ActionPhase { Disabled, Waiting, Started, Performed };

/// Ties an action to a control path such as "<Touchscreen>/touch0/press".
struct InputBinding {
  std::string path;
  std::string action;
  /// Binding groups separated by ";". A set with a binding mask reads only the bindings of the mask's group.
  std::string groups;
};

/// What a control reads this frame.
struct ControlValue {
  bool actuated = false;
  Vec2 value{0};
  /// Actuated in this very frame.
  bool isNew = false;

  bool operator==(const ControlValue&) const = default;
};

/// One thing that the player does, read from the controls that its bindings name.
class InputAction {
 public:
  InputAction(std::string name, ActionKind kind, std::string controlType, bool initialStateCheck);

  const std::string& Name() const { return _name; }
  ActionKind Kind() const { return _kind; }
  const std::string& ExpectedControlType() const { return _controlType; }
  ActionPhase Phase() const { return _phase; }
  bool IsEnabled() const { return _phase != ActionPhase::Disabled; }
  /// A button that is held, or a value whose control is actuated.
  bool IsPressed() const { return _value.actuated; }
  Vec2 ReadVector() const { return _value.value; }

  Signal<const InputAction&> started;
  Signal<const InputAction&> performed;
  Signal<const InputAction&> canceled;

 private:
  friend class InputActionMap;

  void SetEnabled(bool enabled);
  void Feed(const ControlValue& value);

  std::string _name;
  ActionKind _kind;
  std::string _controlType;
  /// Without it, a control that is already actuated when the action is enabled counts only once it changes.
  bool _initialStateCheck;
  ActionPhase _phase = ActionPhase::Disabled;
  ControlValue _value;
  bool _hasBaseline = false;
  bool _isHeldFromBefore = false;
};

class InputActionAsset;

/// A named group of actions with their bindings, enabled and disabled together.
class InputActionMap {
 public:
  explicit InputActionMap(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  const std::vector<std::unique_ptr<InputAction>>& Actions() const { return _actions; }
  const std::vector<InputBinding>& Bindings() const { return _bindings; }
  /// Throws when asked to and there is no action of that name.
  InputAction* FindAction(std::string_view name, bool throwIfNotFound = false) const;

  void Enable();
  void Disable();
  bool IsEnabled() const { return _enabled; }

 private:
  friend class InputActionAsset;

  /// Reads every enabled action's controls from this frame's fingers.
  void Update(const std::vector<Touch>& touches, const InputActionAsset& asset);

  std::string _name;
  std::vector<std::unique_ptr<InputAction>> _actions;
  std::vector<InputBinding> _bindings;
  bool _enabled = false;
};

/// A set of action maps, built from its JSON text:
/// {"name": ..., "maps": [{"name": ..., "actions": [{"name", "type": "Button"|"Value", "expectedControlType",
/// "initialStateCheck"}], "bindings": [{"path", "action", "groups"}]}], "controlSchemes": [...]}.
/// Its owner calls `Update` once a frame; the actions' signals are called from there.
class InputActionAsset {
 public:
  /// Throws on malformed text, an unknown control path or a binding to an action that does not exist.
  static std::unique_ptr<InputActionAsset> FromJson(std::string_view text);

  const std::string& Name() const { return _name; }
  const std::vector<std::unique_ptr<InputActionMap>>& Maps() const { return _maps; }
  const std::vector<std::string>& ControlSchemes() const { return _controlSchemes; }
  InputActionMap* FindActionMap(std::string_view name, bool throwIfNotFound = false) const;
  /// By "Action" or "Map/Action".
  InputAction* FindAction(std::string_view name, bool throwIfNotFound = false) const;
  /// Every binding of every map, in order.
  std::vector<const InputBinding*> Bindings() const;
  bool Contains(const InputAction& action) const;

  void Enable();
  void Disable();
  bool IsEnabled() const;

  void Update(const std::vector<Touch>& touches);

  /// Only bindings of this group are read, when set.
  std::optional<std::string> bindingMask;
  /// Only controls of these devices (such as "Touchscreen") are read, when set.
  std::optional<std::vector<std::string>> devices;

 private:
  friend class InputActionMap;

  bool Reads(const InputBinding& binding) const;

  std::string _name;
  std::vector<std::unique_ptr<InputActionMap>> _maps;
  std::vector<std::string> _controlSchemes;
};

/// What the control at `path` reads from this frame's fingers; throws on a path that names no control.
ControlValue ReadControl(std::string_view path, const std::vector<Touch>& touches);
/// "Touchscreen" of "<Touchscreen>/touch0/press".
std::string DeviceOf(std::string_view path);

}  // namespace engine
