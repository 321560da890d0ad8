#pragma once

#include <chrono>
#include <cstdint>
#include <string>

/// The device clock, Unix timestamps, timer texts and the game day, which ends at midnight UTC+3.
/// Nothing here asks the server for the time.
namespace game::TimeUtils {

using Moment = std::chrono::system_clock::time_point;

/// A date and time as a calendar and a clock show them. Month and day count from 1.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  auto operator<=>(const DateTime&) const = default;
};

Moment NowMoment();
int Now();  ///< Unix seconds.
std::int64_t NowMs();

/// Moments after January 2038 give the largest value.
int ToUnixTimestamp(Moment moment);
std::int64_t ToMsTimestamp(Moment moment);

Moment GetDefaultDateTime();
Moment FromTimestamp(int unixSeconds);
DateTime FromUnixTimestamp(int unixSeconds);  ///< In the device's time zone.

DateTime ToUtc(Moment moment);
DateTime ToLocal(Moment moment);
/// Throws `std::invalid_argument` for a date or time that does not exist.
Moment FromUtc(const DateTime& utc);

/// The device's standard offset from UTC in minutes, without daylight saving.
int TimeZoneOffset();

constexpr int MinToSec(int minutes) { return minutes * 60; }

// Timer texts. A negative time counts as none.
std::string ConvertToTimerFormat(int seconds);          ///< "100:02:05"
std::string ConvertToMMSSTimerFormat(int seconds);      ///< "02:05"; whole hours are dropped.
std::string ConvertToTimerWithoutSeconds(int seconds);  ///< "01:03"; the running minute counts.
inline std::string SecondsToHHMMSS(int seconds) { return ConvertToTimerFormat(seconds); }

/// "31.12.2025 23:59", in UTC.
std::string ConvertToDateTimeFormat(int unixSeconds);

// A time zone changes what the clock shows, not the moment.
inline int NowUtcPlus3Unix() { return Now(); }
inline std::int64_t NowUtcPlus3Ms() { return NowMs(); }

/// What is left of the game day, rounded up: 1 to 86400.
int SecondsToNextMidnightUtcPlus3(Moment now = NowMoment());

}  // namespace game::TimeUtils
