#pragma once

namespace game {

/// Chooses the picture of the loading scene.
enum class TimeOfDayType { NIGHT = 0, MORNING = 1, AFTERNOON = 2, EVENING = 3 };

/// Each lasts six hours, and the night starts at midnight.
constexpr TimeOfDayType TimeOfDayAt(int hour) { return static_cast<TimeOfDayType>(hour / 6); }

}  // namespace game
