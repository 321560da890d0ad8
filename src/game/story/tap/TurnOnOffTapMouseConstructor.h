#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Ref.h"
#include "game/story/controller/ScenePart.h"

namespace game {

/// The tap gate: only a release that finds it open moves the story on.
///
/// A panel laid over the story holds the gate while it is open. Nothing opens the gate for the story then, not even a
/// line that finishes arriving under the panel: every release is the panel's until the last holder lets go, or is
/// destroyed.
class TurnOnOffTapMouseConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void TurnOnTap() { _isMouseTap = true; }
  void TurnOffTap() { _isMouseTap = false; }
  bool IsOpen() const { return _isMouseTap && !IsHeld(); }

  void Hold(const engine::Object& holder) {
    if (!IsHeldBy(holder)) _holders.emplace_back(&holder);
  }
  void Release(const engine::Object& holder) {
    std::erase_if(_holders, [&](const auto& each) { return !each || each.Get() == &holder; });
  }
  bool IsHeld() const {
    return std::ranges::any_of(_holders, [](const auto& each) { return bool(each); });
  }

  /// Whether a line stands ready to be tapped away, even if the menu has closed the gate over it.
  void SetLineWaiting(bool isWaiting) { _isLineWaiting = isWaiting; }
  bool IsLineWaiting() const { return _isLineWaiting; }

 private:
  bool IsHeldBy(const engine::Object& holder) const {
    return std::ranges::any_of(_holders, [&](const auto& each) { return each.Get() == &holder; });
  }

  std::vector<engine::Ref<const engine::Object>> _holders;
  bool _isLineWaiting = false;
  bool _isMouseTap = false;
};

}  // namespace game
