#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "game/economy/ServerClock.h"

/// The rules by which adverts are used up and come back: those of the menus, and the regenerators' own.
namespace game::allowance {

inline constexpr int MAX_ADDS = 4;

/// How long the next menu advert takes to come back while this many are left, 0 to 3.
std::chrono::minutes RecoveryTime(int advertsLeft);

/// How an allowance comes back. Allowances differ in their size, their waits and their clock.
struct Regain {
  int full = MAX_ADDS;
  /// The wait that starts when this many are left.
  std::function<std::chrono::seconds(int advertsLeft)> waitFor;
  /// Whether an advert is back at its very deadline, or only once the deadline has passed.
  bool backAtDeadline = false;
};

template <class Time>
struct Count {
  int advertsLeft;
  Time nextDue;  ///< Means nothing once the allowance is full.
};

/// Gives back every advert that has fallen due by `now`. Each wait counts from the end of the one before.
template <class Time>
Count<Time> Regained(Count<Time> count, Time now, const Regain& rule) {
  const auto isDue = [&] { return rule.backAtDeadline ? count.nextDue <= now : count.nextDue < now; };
  while (count.advertsLeft < rule.full && isDue()) {
    if (++count.advertsLeft < rule.full) count.nextDue += rule.waitFor(count.advertsLeft);
  }
  return count;
}

using State = Count<ServerTime>;

/// The menus' allowance, on the server's clock.
State Recovered(State state, ServerTime now);

/// "1:05:09(2)".
std::string TimerText(int secondsLeft, int advertsLeft);

}  // namespace game::allowance
