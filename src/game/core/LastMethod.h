#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "engine/scene/Node.h"

namespace game {

/// The one action that the account checks and the daily reward leave for each other: it runs when
/// the account turns out not to be blocked. Reach it with `engine::Get<LastMethod>()`.
struct LastMethod {
  void SetlastMethod(std::function<void()> action) { lastmethods = std::move(action); }

  /// Runs the stored action, which may store another one.
  void Run() const;

  /// Waits a moment, hides `goAnim` and runs the stored action.
  static engine::Routine whait(engine::Ref<engine::Component> owner);

  std::function<void()> lastmethods;
  engine::Ref<engine::Node> goAnim;  ///< A waiting animation.
};

}  // namespace game
