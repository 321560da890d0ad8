/*
 * Turns the fingers of one frame into action signals. `FromJson` builds the set and checks its
 * bindings as it goes. From then on `InputActionAsset::Update` hands the touches to its maps, and
 * an enabled map picks one `ControlValue` per action through `ReadControl` and passes it to
 * `InputAction::Feed`. `Feed` compares it with the value kept from the call before and emits
 * `started`, `performed` or `canceled`, so an action notices a change only when `Update` runs.
 */
#include "engine/input/InputActions.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/base/Strings.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr std::string_view kTouchscreen = "Touchscreen";
constexpr std::string_view kFinger = "touch";

ActionKind KindOf(const std::string& type) {
  if (type == "Button") return ActionKind::Button;
  if (type == "Value") return ActionKind::Value;
  throw std::invalid_argument(fmt::format("an action's type is \"Button\" or \"Value\", not \"{}\"", type));
}

// Compares whole pieces between the semicolons: "Pad" is not found in "Gamepad;Touch".
bool HasGroup(const std::string& groups, const std::string& group) {
  return std::ranges::count(Split(groups, ";"), group) > 0;
}

}  // namespace

// In "<Touchscreen>/touch0/press" the ">" is at index 12, so 11 characters are taken from index 1.
// A path without the brackets gives an empty name.
std::string DeviceOf(std::string_view path) {
  if (!path.starts_with('<') || path.find('>') == std::string_view::npos) return {};
  return std::string(path.substr(1, path.find('>') - 1));
}

// The number after "touch" is a place in `touches`, not a `Touch::id`: "touch1" reads the second
// finger in the list.
ControlValue ReadControl(std::string_view path, const std::vector<Touch>& touches) {
  const std::vector<std::string> parts = Split(path, "/");
  const std::optional<int> finger =
      parts.size() == 3 && parts[1].starts_with(kFinger) ? TryParseInt(parts[1].substr(kFinger.size())) : std::nullopt;
  // The path is checked before the list is looked at, so a bad path throws even when no finger is
  // down. `FromJson` relies on this.
  if (DeviceOf(path) != kTouchscreen || !finger || *finger < 0 || (parts[2] != "press" && parts[2] != "position")) {
    throw std::invalid_argument(fmt::format("no control is at \"{}\"", path));
  }
  // A finger that is not there is no error; its control reads as zero and not actuated.
  if (static_cast<size_t>(*finger) >= touches.size()) return {};
  const Touch& touch = touches[*finger];
  // A finger that has just lifted is still in the list but reads as not actuated, while its
  // position is still returned.
  const bool isDown = !touch.IsOver();
  const bool isNew = touch.phase == TouchPhase::Began;
  if (parts[2] == "press") return {.actuated = isDown, .value = Vec2(isDown ? 1.f : 0.f, 0), .isNew = isNew};
  return {.actuated = isDown, .value = touch.position, .isNew = isNew};
}

InputAction::InputAction(std::string name, ActionKind kind, std::string controlType, bool initialStateCheck)
    : _name(std::move(name)),
      _kind(kind),
      _controlType(std::move(controlType)),
      _initialStateCheck(initialStateCheck) {}

void InputAction::SetEnabled(bool enabled) {
  if (enabled == IsEnabled()) return;
  const bool wasActuated = _value.actuated;
  // The old state goes before `canceled` is emitted, so a handler finds the action disabled and
  // its vector zero. That is why `wasActuated` is taken first.
  _value = {};
  _isHeldFromBefore = false;
  // With the initial state check the baseline counts as taken, so a control that is already held
  // starts the action at the next `Feed`.
  _hasBaseline = _initialStateCheck;
  _phase = enabled ? ActionPhase::Waiting : ActionPhase::Disabled;
  if (!enabled && wasActuated) canceled.Emit(*this);
}

void InputAction::Feed(const ControlValue& value) {
  if (!IsEnabled()) return;
  // Runs its right side only in the first call after enabling. A finger down since frame 5 blocks
  // an action enabled in frame 8 until it lifts; a finger that lands in frame 8 itself has `isNew`
  // set and counts at once.
  if (!std::exchange(_hasBaseline, true)) _isHeldFromBefore = value.actuated && !value.isNew;
  if (_isHeldFromBefore) {
    // Actuated since before the action was enabled: it counts from the next press.
    _isHeldFromBefore = value.actuated;
    // Also returns in the call that sees the control let go: no `started` was sent for that press,
    // so no `canceled` may follow.
    return;
  }
  // Stored before any signal, so handlers that call `ReadVector` or `IsPressed` get the new value.
  const ControlValue before = std::exchange(_value, value);
  if (value.actuated && !before.actuated) {
    _phase = ActionPhase::Started;
    started.Emit(*this);
    _phase = ActionPhase::Performed;
    performed.Emit(*this);
  } else if (value.actuated && _kind == ActionKind::Value && value.value != before.value) {
    // A held Button stays silent here. A Value reports again only when the vector differs, so a
    // resting finger emits nothing.
    performed.Emit(*this);
  } else if (!value.actuated && before.actuated) {
    _phase = ActionPhase::Waiting;
    canceled.Emit(*this);
  }
}

InputAction* InputActionMap::FindAction(std::string_view name, bool throwIfNotFound) const {
  const auto found = std::ranges::find(_actions, name, &InputAction::Name);
  if (found != _actions.end()) return found->get();
  if (throwIfNotFound) throw std::invalid_argument(fmt::format("the map {} has no action {}", _name, name));
  return nullptr;
}

void InputActionMap::Enable() {
  _enabled = true;
  for (const auto& action : _actions) action->SetEnabled(true);
}

void InputActionMap::Disable() {
  _enabled = false;
  for (const auto& action : _actions) action->SetEnabled(false);
}

// The first actuated binding wins, in the order of the list. With "touch0/press" and
// "touch1/press" on one action, lifting the first of two fingers does not cancel it, since the
// second binding still reads as pressed.
void InputActionMap::Update(const std::vector<Touch>& touches, const InputActionAsset& asset) {
  if (!_enabled) return;
  for (const auto& action : _actions) {
    ControlValue value;
    for (const InputBinding& binding : _bindings) {
      // The mask and the devices are asked at each update. If a change to them shuts out a held
      // control, the action is fed a value that is not actuated and cancels.
      if (binding.action != action->Name() || !asset.Reads(binding)) continue;
      value = ReadControl(binding.path, touches);
      if (value.actuated) break;
    }
    action->Feed(value);
  }
}

// Keys read with `at` are required and throw when missing; those read with `value` have a default.
// A throw discards the half-built set.
std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text) {
  const nlohmann::json document = nlohmann::json::parse(text);
  auto asset = std::make_unique<InputActionAsset>();
  asset->_name = document.at("name").get<std::string>();
  for (const nlohmann::json& scheme : document.value("controlSchemes", nlohmann::json::array())) {
    asset->_controlSchemes.push_back(scheme.at("name").get<std::string>());
  }
  for (const nlohmann::json& mapText : document.at("maps")) {
    auto map = std::make_unique<InputActionMap>(mapText.at("name").get<std::string>());
    // Actions come before bindings, because each binding is checked against the actions of its
    // map.
    for (const nlohmann::json& action : mapText.at("actions")) {
      map->_actions.push_back(std::make_unique<InputAction>(
          action.at("name").get<std::string>(), KindOf(action.at("type").get<std::string>()),
          action.value("expectedControlType", ""), action.value("initialStateCheck", false)));
    }
    for (const nlohmann::json& binding : mapText.at("bindings")) {
      InputBinding& added = map->_bindings.emplace_back(
          binding.at("path").get<std::string>(), binding.at("action").get<std::string>(), binding.value("groups", ""));
      // Both calls are made only for their exceptions: one for an unknown action, the other, with
      // no fingers, for an unknown path.
      map->FindAction(added.action, true);
      ReadControl(added.path, {});
    }
    asset->_maps.push_back(std::move(map));
  }
  return asset;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name, bool throwIfNotFound) const {
  const auto found = std::ranges::find(_maps, name, &InputActionMap::Name);
  if (found != _maps.end()) return found->get();
  if (throwIfNotFound) throw std::invalid_argument(fmt::format("the set {} has no action map {}", _name, name));
  return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view name, bool throwIfNotFound) const {
  // Splits at the first slash only, so the rest may contain more. Without a slash, the first map
  // that has the action wins.
  if (const size_t slash = name.find('/'); slash != std::string_view::npos) {
    const InputActionMap* map = FindActionMap(name.substr(0, slash), throwIfNotFound);
    return map ? map->FindAction(name.substr(slash + 1), throwIfNotFound) : nullptr;
  }
  for (const auto& map : _maps) {
    if (InputAction* action = map->FindAction(name)) return action;
  }
  if (throwIfNotFound) throw std::invalid_argument(fmt::format("the set {} has no action {}", _name, name));
  return nullptr;
}

// The pointers lead into the maps' own lists and must not outlive the set.
std::vector<const InputBinding*> InputActionAsset::Bindings() const {
  std::vector<const InputBinding*> bindings;
  for (const auto& map : _maps) {
    for (const InputBinding& binding : map->Bindings()) bindings.push_back(&binding);
  }
  return bindings;
}

bool InputActionAsset::Contains(const InputAction& action) const {
  // Compares addresses, so an action of the same name from another set does not count.
  return std::ranges::any_of(_maps, [&](const auto& map) { return map->FindAction(action.Name()) == &action; });
}

void InputActionAsset::Enable() {
  for (const auto& map : _maps) map->Enable();
}

void InputActionAsset::Disable() {
  for (const auto& map : _maps) map->Disable();
}

bool InputActionAsset::IsEnabled() const {
  return std::ranges::any_of(_maps, [](const auto& map) { return map->IsEnabled(); });
}

void InputActionAsset::Update(const std::vector<Touch>& touches) {
  for (const auto& map : _maps) map->Update(touches, *this);
}

bool InputActionAsset::Reads(const InputBinding& binding) const {
  if (bindingMask && !HasGroup(binding.groups, *bindingMask)) return false;
  // An empty device list is not the same as none: it shuts out every binding.
  return !devices || std::ranges::count(*devices, DeviceOf(binding.path)) > 0;
}

}  // namespace engine
