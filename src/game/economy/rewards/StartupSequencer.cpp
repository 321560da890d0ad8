/*
 * Awaits each step's check and, if it agrees, its display before touching the next step.
 */
#include "game/economy/rewards/StartupSequencer.h"

#include "engine/base/Log.h"
#include "engine/base/System.h"
#include "game/server/ServerTrouble.h"

namespace game {

engine::Task<> StartupSequencer::RunAsync() {
  for (const auto& step : _steps) {
    // Declared outside the try so that the catch can name the call that threw.
    std::string_view stage = "ShouldShowAsync";
    try {
      if (!co_await step->ShouldShowAsync()) continue;
      stage = "ShowAsync";
      co_await step->ShowAsync();
    } catch (const std::exception& failure) {
      engine::Get<ServerTroubles>().Withdraw(failure);  // No window tells it.
      engine::LogError("[StartupSequencer] {} failed in {}: {}", stage, step->Name(), failure.what());
    }
  }
}

}  // namespace game
