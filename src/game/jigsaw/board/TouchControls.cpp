/*
 * Builds the touch action set from JSON text held in the code and routes its four actions to one
 * ITouchActions receiver. Each action raises started, performed and canceled signals, and
 * SetCallbacks links all three to the handler for that action. TouchActions keeps plain references
 * into the asset, so it is usable only while the asset lives. Asset() and Touch() throw once
 * Dispose has run.
 */
#include "game/jigsaw/board/TouchControls.h"

#include <array>
#include <stdexcept>

namespace game {
namespace {

// The map and action names are looked up again as strings by the constructors below, so a rename
// has to be made in both places.
constexpr auto kAsset = R"({
  "name": "TouchControls",
  "maps": [{
    "name": "Touch",
    "actions": [
      {"name": "PrimaryFingerContact", "type": "Button", "expectedControlType": "Button", "interactions": "Press"},
      {"name": "SecondaryFingerContact", "type": "Button", "expectedControlType": "Button", "interactions": "Press"},
      {"name": "PrimaryFingerPosition", "type": "Value", "expectedControlType": "Vector2", "initialStateCheck": true},
      {"name": "SecondaryFingerPosition", "type": "Value", "expectedControlType": "Vector2", "initialStateCheck": true}
    ],
    "bindings": [
      {"path": "<Touchscreen>/touch0/press", "action": "PrimaryFingerContact"},
      {"path": "<Touchscreen>/touch1/press", "action": "SecondaryFingerContact"},
      {"path": "<Touchscreen>/touch0/position", "action": "PrimaryFingerPosition"},
      {"path": "<Touchscreen>/touch1/position", "action": "SecondaryFingerPosition"}
    ]
  }],
  "controlSchemes": []
})";

}  // namespace

TouchControls::TouchActions::TouchActions(engine::InputActionMap& map)
    : _map(map),
      _primaryFingerContact(*map.FindAction("PrimaryFingerContact", true)),
      _secondaryFingerContact(*map.FindAction("SecondaryFingerContact", true)),
      _primaryFingerPosition(*map.FindAction("PrimaryFingerPosition", true)),
      _secondaryFingerPosition(*map.FindAction("SecondaryFingerPosition", true)) {}

void TouchControls::TouchActions::SetCallbacks(ITouchActions* receiver) {
  using Handler = void (ITouchActions::*)(const engine::InputAction&);
  // Four actions with three phases each make twelve listeners for one receiver.
  const std::array<std::pair<engine::InputAction*, Handler>, 4> routes = {{
      {&_primaryFingerContact, &ITouchActions::OnPrimaryFingerContact},
      {&_secondaryFingerContact, &ITouchActions::OnSecondaryFingerContact},
      {&_primaryFingerPosition, &ITouchActions::OnPrimaryFingerPosition},
      {&_secondaryFingerPosition, &ITouchActions::OnSecondaryFingerPosition},
  }};
  // Removal goes by the stored ids, so listeners that others added to the same signals stay.
  for (const auto& [phase, id] : _listeners) phase->Remove(id);
  _listeners.clear();
  if (!receiver) return;
  for (const auto& [action, handler] : routes) {
    for (ActionSignal* phase : {&action->started, &action->performed, &action->canceled}) {
      // The lambda holds the bare receiver pointer: the receiver must stay alive until it is
      // replaced or SetCallbacks gets null.
      _listeners.emplace_back(
          phase, phase->Add([receiver, handler](const engine::InputAction& it) { (receiver->*handler)(it); }));
    }
  }
}

TouchControls::TouchControls()
    : _asset(engine::InputActionAsset::FromJson(kAsset)),
      _touch(std::make_unique<TouchActions>(*_asset->FindActionMap("Touch", true))) {}

engine::InputActionAsset& TouchControls::Asset() const {
  if (!_asset) throw std::logic_error("the touch controls have been disposed of");
  return *_asset;
}

void TouchControls::Dispose() {
  // The wrapper goes first because it refers into the asset.
  _touch.reset();
  _asset.reset();
}

std::vector<engine::InputAction*> TouchControls::Actions() const {
  std::vector<engine::InputAction*> actions;
  for (const auto& map : Asset().Maps()) {
    for (const auto& action : map->Actions()) actions.push_back(action.get());
  }
  return actions;
}

TouchControls::TouchActions& TouchControls::Touch() const {
  // Called only for its throw, since _touch is null after Dispose.
  Asset();
  return *_touch;
}

}  // namespace game
