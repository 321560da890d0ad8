/*
 * Converts between moments, Unix timestamps and calendar dates, and formats timer texts. The
 * current time comes from the engine's WallClock through NowMoment, on which Now and NowMs build.
 * Calendar conversions go through the C library's tm and FromCalendar; the timer texts share
 * TimerParts, which turns negative times into zero.
 */
#include "game/core/TimeUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "engine/base/System.h"
#include "engine/platform/WallClock.h"

namespace game::TimeUtils {

namespace {

namespace chrono = std::chrono;

constexpr chrono::hours kGameDayOffset{3};

// A tm counts years from 1900 and months from 0, so 125 and 11 become 2025 and 12.
DateTime FromCalendar(const std::tm& calendar) {
  constexpr int kFirstYear = 1900;
  return {calendar.tm_year + kFirstYear,
          calendar.tm_mon + 1,
          calendar.tm_mday,
          calendar.tm_hour,
          calendar.tm_min,
          calendar.tm_sec};
}

// Hours are not wrapped at a day: 360125 seconds give 100 hours, 2 minutes and 5 seconds.
chrono::hh_mm_ss<chrono::seconds> TimerParts(std::int64_t seconds) {
  return chrono::hh_mm_ss(chrono::seconds(std::max<std::int64_t>(seconds, 0)));
}

}  // namespace

Moment NowMoment() { return engine::Get<engine::WallClock>().Now(); }

int Now() { return ToUnixTimestamp(NowMoment()); }

std::int64_t NowMs() { return ToMsTimestamp(NowMoment()); }

int ToUnixTimestamp(Moment moment) {
  using Limits = std::numeric_limits<int>;
  const auto seconds = chrono::duration_cast<chrono::seconds>(moment.time_since_epoch());
  return static_cast<int>(std::clamp<std::int64_t>(seconds.count(), Limits::min(), Limits::max()));
}

std::int64_t ToMsTimestamp(Moment moment) {
  return chrono::duration_cast<chrono::milliseconds>(moment.time_since_epoch()).count();
}

Moment GetDefaultDateTime() { return {}; }

Moment FromTimestamp(int unixSeconds) { return Moment(chrono::seconds(unixSeconds)); }

DateTime FromUnixTimestamp(int unixSeconds) { return ToLocal(FromTimestamp(unixSeconds)); }

DateTime ToUtc(Moment moment) {
  const std::time_t seconds = chrono::system_clock::to_time_t(moment);
  std::tm calendar{};
  return FromCalendar(*gmtime_r(&seconds, &calendar));
}

DateTime ToLocal(Moment moment) {
  const std::time_t seconds = chrono::system_clock::to_time_t(moment);
  std::tm calendar{};
  return FromCalendar(*localtime_r(&seconds, &calendar));
}

// Checks by converting back: a field that was clamped or that rolled over no longer equals the
// input, and the call throws. Hour 25 is clamped to 24, which lands on the next day at 0. The
// clamps keep the arithmetic in range until that comparison.
Moment FromUtc(const DateTime& utc) {
  // What the clock's 64 bits of nanoseconds can hold.
  constexpr int kEarliestYear = 1700;
  constexpr int kLatestYear = 2200;
  const auto date = chrono::year(std::clamp(utc.year, kEarliestYear, kLatestYear)) / utc.month / utc.day;
  const auto time = chrono::hours(std::clamp(utc.hour, 0, 24)) + chrono::minutes(std::clamp(utc.minute, 0, 60)) +
                    chrono::seconds(std::clamp(utc.second, 0, 60));
  // ok() must come first, as it stops dates such as 30 February before they are converted.
  if (!date.ok() || ToUtc(chrono::sys_days(date) + time) != utc) {
    throw std::invalid_argument(
        fmt::format("no such time: {}-{}-{} {}:{}:{}", utc.year, utc.month, utc.day, utc.hour, utc.minute, utc.second));
  }
  return chrono::sys_days(date) + time;
}

int TimeZoneOffset() {
  // Sets `timezone`, so it has to run before that is read.
  tzset();
  const chrono::seconds westOfUtc(timezone);
  // `timezone` counts seconds west of UTC, hence the minus: -10800 gives 180 for UTC+3.
  return static_cast<int>(-chrono::duration_cast<chrono::minutes>(westOfUtc).count());
}

std::string ConvertToTimerFormat(int seconds) {
  return fmt::format("{:02}:{}", TimerParts(seconds).hours().count(), ConvertToMMSSTimerFormat(seconds));
}

std::string ConvertToMMSSTimerFormat(int seconds) {
  const auto parts = TimerParts(seconds);
  return fmt::format("{:02}:{:02}", parts.minutes().count(), parts.seconds().count());
}

std::string ConvertToTimerWithoutSeconds(int seconds) {
  // The added minute counts the running one: 3725 seconds are 01:02:05 and show as 01:03. The sum
  // is made in 64 bits so that the largest int does not overflow.
  const auto parts = TimerParts(std::int64_t{seconds} + MinToSec(1));
  return fmt::format("{:02}:{:02}", parts.hours().count(), parts.minutes().count());
}

std::string ConvertToDateTimeFormat(int unixSeconds) {
  const DateTime utc = ToUtc(FromTimestamp(unixSeconds));
  return fmt::format("{:02}.{:02}.{:04} {:02}:{:02}", utc.day, utc.month, utc.year, utc.hour, utc.minute);
}

// Shifts the moment by three hours so that the game day ends at a whole day. 20:59:30 UTC becomes
// 23:59:30 and leaves 30 seconds; exactly 21:00 UTC starts a new day and leaves 86400.
int SecondsToNextMidnightUtcPlus3(Moment now) {
  const Moment onGameClock = now + kGameDayOffset;
  const auto midnight = chrono::floor<chrono::days>(onGameClock) + chrono::days(1);
  return static_cast<int>(chrono::ceil<chrono::seconds>(midnight - onGameClock).count());
}

}  // namespace game::TimeUtils
