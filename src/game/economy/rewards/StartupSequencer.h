#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"

namespace game {

/// One of the pop-ups that may greet the player in a menu.
class IStartupStep {
 public:
  virtual ~IStartupStep() = default;

  /// For the log.
  virtual std::string_view Name() const = 0;
  virtual engine::Task<bool> ShouldShowAsync() = 0;
  /// Ends when the next pop-up may come.
  virtual engine::Task<> ShowAsync() = 0;
};

/// Offers pop-ups one after another. A step that fails is logged and stops no other. Held by a shared pointer, it keeps
/// itself alive while it runs.
class StartupSequencer : public std::enable_shared_from_this<StartupSequencer> {
 public:
  using Steps = std::vector<std::shared_ptr<IStartupStep>>;

  explicit StartupSequencer(Steps steps) : _steps(std::move(steps)) {}

  engine::Task<> RunAsync();

 private:
  const Steps _steps;
};

}  // namespace game
