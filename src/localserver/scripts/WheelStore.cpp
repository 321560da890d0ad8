/*
 * Counts the wheel's days and keeps the record of won prizes, which travels as joined flags but is
 * stored as one row per prize.
 */
#include "localserver/scripts/WheelStore.h"

#include <fmt/format.h>

#include <sstream>

namespace localserver {

int WheelDay(const Call& call) {
  constexpr std::chrono::hours kDayStart(4);
  // Shifting the clock back four hours puts 03:59 on the 10th into the 9th, and 04:00 into the
  // 10th.
  return static_cast<int>(
      std::chrono::floor<std::chrono::days>(call.LocalTime() - kDayStart).time_since_epoch().count());
}

std::vector<int> ParseFlags(const std::string& text, char separator) {
  std::vector<int> flags;
  std::istringstream pieces(text);
  for (std::string piece; std::getline(pieces, piece, separator);) {
    const std::optional<int> flag = ParseInt(piece);
    if (!flag) FailMalformed("flags");
    flags.push_back(*flag != 0);
  }
  return flags;
}

std::string RestoreRecord(const Call& call, int playerId) {
  // The client takes "0-0-0" to mean that there is no record, so one is never that short.
  constexpr size_t kShortest = 4;
  std::vector<int> flags(kShortest);
  const auto prizes = call.db.Query(R"(
      SELECT position, position IN (SELECT position FROM won_prizes WHERE player_id = ?) AS is_won FROM wheel_prizes)",
                                    {playerId});
  for (const Row& prize : prizes) {
    const auto position = static_cast<size_t>(prize.Int("position"));
    // Positions may have gaps, which stay 0: prizes at 1 and 5, with 5 won, give "0-0-0-0-0-1".
    flags.resize(std::max(flags.size(), position + 1));
    flags[position] = prize.Int("is_won");
  }
  return fmt::format("{}", fmt::join(flags, "-"));
}

void RecordPrize(const Call& call, int playerId, int position) {
  // Selecting from `wheel_prizes` drops positions without a prize, and IGNORE drops repeats.
  call.db.Execute("INSERT OR IGNORE INTO won_prizes SELECT ?, position FROM wheel_prizes WHERE position = ?",
                  {playerId, position});
}

}  // namespace localserver
