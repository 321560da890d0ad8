#include "game/economy/ads/AdvertAllowance.h"

#include <fmt/format.h>

namespace game::allowance {

std::chrono::minutes RecoveryTime(int advertsLeft) {
  constexpr std::array<std::chrono::minutes, MAX_ADDS> minutesByAvailable{30min, 45min, 45min, 90min};
  return minutesByAvailable.at(advertsLeft);
}

State Recovered(State state, ServerTime now) {
  while (state.advertsLeft < MAX_ADDS && state.nextDue < now) {
    if (++state.advertsLeft < MAX_ADDS) state.nextDue += RecoveryTime(state.advertsLeft);
  }
  return state;
}

std::string TimerText(int secondsLeft, int advertsLeft) {
  const std::chrono::hh_mm_ss time{std::chrono::seconds(secondsLeft)};
  return fmt::format("{}:{:02}:{:02}({})", time.hours().count(), time.minutes().count(), time.seconds().count(),
                     advertsLeft);
}

}  // namespace game::allowance
