#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "game/core/TimeUtils.h"

namespace game {

/// What the server's calendar and clock show. It has no time zone: `TimeUtils::ToUtc` and `FromUtc` convert it to
/// and from a date.
using ServerTime = TimeUtils::Moment;

/// Reads "month:day:year:hour:minute:second". Throws `std::invalid_argument` for anything else.
ServerTime ParseServerTime(std::string_view reply);
/// Throws when the request fails or its reply is no date.
engine::Task<ServerTime> FetchServerTime();

/// The server's time, asked for once and then counted on in whole seconds of running time. Until an answer has come
/// it stands still at the device's time of asking, so that changing the device's clock makes nothing run faster.
class ServerClock {
 public:
  /// Yields whether it worked. A failure is logged as a warning that begins with `warning`.
  engine::Task<bool> Fetch(std::string warning);
  /// Wait for this before setting or judging a deadline.
  engine::Task<> PendingFetch() const;
  ServerTime Now() const;

 private:
  struct Reading {
    ServerTime time;
    std::optional<double> takenAt;  ///< Game time.
  };
  static engine::Task<bool> Read(std::shared_ptr<Reading> reading, std::string warning);

  std::shared_ptr<Reading> _reading;
  engine::Task<bool> _fetch;
};

/// A date and time kept in six preferences, which are written and deleted together.
struct StoredDate {
  bool Exists() const;
  /// Nothing when there is none, or when what is stored is no date.
  std::optional<ServerTime> Read() const;
  void Write(ServerTime time) const;
  void Delete() const;

  std::array<const char*, 6> keys;  ///< Year, month, day, hour, minute, second.
};

/// Whole seconds, negative once `deadline` has passed.
int SecondsUntil(ServerTime deadline, ServerTime now);

/// For the log.
inline std::string DateText(ServerTime time) {
  return TimeUtils::ConvertToDateTimeFormat(TimeUtils::ToUnixTimestamp(time));
}

}  // namespace game
