#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputActions.h"

namespace game {

/// Told of each phase (started, performed, cancelled) of the board panel's touch actions, one handler an action.
class ITouchActions {
 public:
  virtual ~ITouchActions() = default;
  virtual void OnPrimaryFingerContact(const engine::InputAction& action) = 0;
  virtual void OnSecondaryFingerContact(const engine::InputAction& action) = 0;
  virtual void OnPrimaryFingerPosition(const engine::InputAction& action) = 0;
  virtual void OnSecondaryFingerPosition(const engine::InputAction& action) = 0;
};

/// The board panel's touch actions, "TouchControls": one map "Touch" with the contact and the position of the first
/// two fingers. Built from its own text; a map or action that it lacks is an error.
class TouchControls {
 public:
  using ActionSignal = engine::Signal<const engine::InputAction&>;

  /// The map "Touch" and its four actions.
  class TouchActions {
   public:
    explicit TouchActions(engine::InputActionMap& map);

    engine::InputActionMap& Get() const { return _map; }
    engine::InputAction& PrimaryFingerContact() const { return _primaryFingerContact; }
    engine::InputAction& SecondaryFingerContact() const { return _secondaryFingerContact; }
    engine::InputAction& PrimaryFingerPosition() const { return _primaryFingerPosition; }
    engine::InputAction& SecondaryFingerPosition() const { return _secondaryFingerPosition; }

    void Enable() const { _map.Enable(); }
    void Disable() const { _map.Disable(); }
    bool IsEnabled() const { return _map.IsEnabled(); }
    /// Replaces the receiver; none stops the calls.
    void SetCallbacks(ITouchActions* receiver);

   private:
    engine::InputActionMap& _map;
    engine::InputAction& _primaryFingerContact;
    engine::InputAction& _secondaryFingerContact;
    engine::InputAction& _primaryFingerPosition;
    engine::InputAction& _secondaryFingerPosition;
    std::vector<std::pair<ActionSignal*, engine::ListenerId>> _listeners;
  };

  TouchControls();
  TouchControls(const TouchControls&) = delete;
  TouchControls& operator=(const TouchControls&) = delete;

  engine::InputActionAsset& Asset() const;
  /// Destroys the set; nothing may use it afterwards.
  void Dispose();
  bool IsDisposed() const { return !_asset; }

  void Enable() const { Asset().Enable(); }
  void Disable() const { Asset().Disable(); }
  bool IsEnabled() const { return Asset().IsEnabled(); }
  std::optional<std::string>& BindingMask() const { return Asset().bindingMask; }
  std::optional<std::vector<std::string>>& Devices() const { return Asset().devices; }
  const std::vector<std::string>& ControlSchemes() const { return Asset().ControlSchemes(); }

  bool Contains(const engine::InputAction& action) const { return Asset().Contains(action); }
  std::vector<engine::InputAction*> Actions() const;
  engine::InputAction* FindAction(std::string_view name, bool throwIfNotFound = false) const {
    return Asset().FindAction(name, throwIfNotFound);
  }
  std::vector<const engine::InputBinding*> Bindings() const { return Asset().Bindings(); }

  /// Reads this frame's fingers into the actions, which call their receiver.
  void Update(const std::vector<engine::Touch>& touches) const { Asset().Update(touches); }

  TouchActions& Touch() const;

 private:
  std::unique_ptr<engine::InputActionAsset> _asset;
  std::unique_ptr<TouchActions> _touch;
};

}  // namespace game
