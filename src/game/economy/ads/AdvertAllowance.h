#pragma once

#include <string>

#include "game/economy/ServerClock.h"

/// The rules by which the menus' adverts are used up and come back.
namespace game::allowance {

inline constexpr int MAX_ADDS = 4;

/// How long the next advert takes to come back while this many are left, 0 to 3.
std::chrono::minutes RecoveryTime(int advertsLeft);

struct State {
  int advertsLeft;
  ServerTime nextDue;  ///< Means nothing once the allowance is full.
};

/// Gives back every advert that has fallen due before `now`. Each wait counts from the end of the one before.
State Recovered(State state, ServerTime now);

/// "1:05:09(2)".
std::string TimerText(int secondsLeft, int advertsLeft);

}  // namespace game::allowance
