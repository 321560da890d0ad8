/*
 * Turns the server's date replies into a clock that counts on with game time, and keeps dates in
 * preferences as six integers. A fetch writes its answer into a shared reading, and the current
 * time is worked out from that reading on request. A failed fetch yields false and leaves the
 * reading as it was.
 */
#include "game/economy/ServerClock.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/di/Container.h"
#include "engine/platform/Preferences.h"
#include "game/core/ReplyText.h"
#include "game/economy/CurrencyEndpoint.h"

namespace game {

ServerTime ParseServerTime(std::string_view reply) {
  const auto fields = SplitReply(reply, ":");
  if (fields.size() < 6) throw std::invalid_argument(fmt::format("\"{}\" is not a date and time", reply));
  const auto number = [&](int index) { return engine::ParseInt(fields[index]); };
  // The reply puts the month first: "3:15:2024:10:20:30" becomes {2024, 3, 15, 10, 20, 30}.
  return TimeUtils::FromUtc({number(2), number(0), number(1), number(3), number(4), number(5)});
}

engine::Task<ServerTime> FetchServerTime() {
  co_return ParseServerTime(co_await engine::Inject<IGameApiClient>()->Currency().GetKeyTimer());
}

engine::Task<bool> ServerClock::Fetch(std::string warning) {
  // Made by the first call and kept by later ones, so a failed refresh leaves an earlier answer
  // counting on.
  if (!_reading) _reading = std::make_shared<Reading>(Now());
  return _fetch = Read(_reading, std::move(warning));
}

// The coroutine shares ownership of the reading, so it can still write its answer after the clock
// is gone.
engine::Task<bool> ServerClock::Read(std::shared_ptr<Reading> reading, std::string warning) {
  try {
    reading->time = co_await FetchServerTime();
    reading->takenAt = engine::GameTime();
    co_return true;
  } catch (const std::exception& failure) {
    engine::LogWarning("{}{}", warning, failure.what());
    co_return false;
  }
}

engine::Task<> ServerClock::PendingFetch() const {
  // Awaits a copy, as another `Fetch` may replace `_fetch` meanwhile.
  if (const auto fetch = _fetch; !fetch.IsDone()) co_await fetch;
}

ServerTime ServerClock::Now() const {
  // Local time is relabelled as UTC without a shift: 14:00 on the device stays 14:00.
  if (!_reading) return TimeUtils::FromUtc(TimeUtils::ToLocal(TimeUtils::NowMoment()));
  if (!_reading->takenAt) return _reading->time;
  return _reading->time +
         std::chrono::floor<std::chrono::seconds>(engine::Seconds(engine::GameTime() - *_reading->takenAt));
}

bool StoredDate::Exists() const { return engine::Prefs().HasKey(keys.front()); }

std::optional<ServerTime> StoredDate::Read() const {
  if (!Exists()) return {};
  const auto part = [&](int index) { return engine::Prefs().GetInt(keys[index]); };
  try {
    return TimeUtils::FromUtc({part(0), part(1), part(2), part(3), part(4), part(5)});
  } catch (const std::invalid_argument& failure) {
    engine::LogWarning("The date stored at {} is unusable: {}", keys.front(), failure.what());
    return {};
  }
}

void StoredDate::Write(ServerTime time) const {
  const TimeUtils::DateTime date = TimeUtils::ToUtc(time);
  const std::array parts{date.year, date.month, date.day, date.hour, date.minute, date.second};
  // The order of `parts` must match that of `keys`.
  for (size_t index = 0; index < keys.size(); ++index) engine::Prefs().SetInt(keys[index], parts[index]);
}

void StoredDate::Delete() const {
  for (const char* key : keys) engine::Prefs().DeleteKey(key);
}

int SecondsUntil(ServerTime deadline, ServerTime now) {
  return static_cast<int>(std::chrono::floor<std::chrono::seconds>(deadline - now).count());
}

}  // namespace game
