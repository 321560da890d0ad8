/*
 * Gives the shared rule in Regained the menus' size and waits, and formats the countdown's text.
 */
#include "game/economy/ads/AdvertAllowance.h"

#include <fmt/format.h>

namespace game::allowance {

// Throws std::out_of_range outside 0 to 3, so it must not be asked about a full allowance.
std::chrono::minutes RecoveryTime(int advertsLeft) {
  constexpr std::array<std::chrono::minutes, MAX_ADDS> minutesByAvailable{30min, 45min, 45min, 90min};
  return minutesByAvailable.at(advertsLeft);
}

// With 1 left, due at 10:00, and now 11:00, this gives 3 left and the next due at 12:15: 10:00
// plus 45 and 90 minutes.
State Recovered(State state, ServerTime now) {
  static const Regain menus{.full = MAX_ADDS, .waitFor = [](int left) { return RecoveryTime(left); }};
  return Regained(state, now, menus);
}

std::string TimerText(int secondsLeft, int advertsLeft) {
  const std::chrono::hh_mm_ss time{std::chrono::seconds(secondsLeft)};
  return fmt::format("{}:{:02}:{:02}({})", time.hours().count(), time.minutes().count(), time.seconds().count(),
                     advertsLeft);
}

}  // namespace game::allowance
