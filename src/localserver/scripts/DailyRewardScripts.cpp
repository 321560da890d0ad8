#include <fmt/format.h>

#include <chrono>

#include "localserver/scripts/Players.h"

namespace localserver {
namespace {

/// How long after midnight a day's reward that a player has not claimed is still the one offered and booked: a panel
/// opened before midnight offers that day's reward, and the player's tap, or its repeats, may come a little after.
constexpr std::chrono::minutes kClaimGrace(5);

/// A reward that is due: the table's row, and the day on the server's count of midnights that it is booked on.
struct DueReward {
  Row row;
  int bookedOn = 0;
};

/// The table's row for the day due. A missed day, like the end of the table, starts again at its first day. In the
/// grace after midnight, a player who claimed the day before yesterday and not yesterday is given yesterday's reward,
/// which is what it was offered, and today's is due after it.
std::optional<DueReward> Due(const Call& call, const Player& player) {
  const int today = call.Today();
  const std::chrono::local_seconds local = call.LocalTime();
  const bool isInGrace = local - std::chrono::floor<std::chrono::days>(local) < kClaimGrace;
  const int bookedOn = isInGrace && player.rewardedOn == today - 2 ? today - 1 : today;
  if (player.rewardedOn >= bookedOn) return std::nullopt;
  const int day = player.rewardedOn == bookedOn - 1 ? player.loginDay + 1 : 1;
  std::optional<Row> row =
      call.db.QueryOne("SELECT * FROM daily_rewards WHERE table_index = ? AND day IN (1, ?) ORDER BY day DESC",
                       {call.IntSetting("daily_reward_table"), day});
  if (!row) return std::nullopt;
  return DueReward{std::move(*row), bookedOn};
}

Reply LoadStatus(Call& call) {
  const Player player = RequirePlayer(call, "id");
  const std::optional<DueReward> due = Due(call, player);
  if (!due) return fmt::format("0-{}", player.loginDay);
  return fmt::format("{}-{}", due->row.Int("table_index"), due->row.Int("day"));
}

Reply Claim(Call& call) {
  const Player player = RequirePlayer(call, "id");
  const std::optional<DueReward> due = Due(call, player);
  if (!due) return "false";

  call.db.Execute("UPDATE players SET login_day = ?, rewarded_on = ? WHERE id = ?",
                  {due->row.Int("day"), due->bookedOn, player.id});
  const Player rewarded = ChangeBalances(call, player.id, due->row.Int("emeralds"), due->row.Int("keys")).value();
  return fmt::format("1-{}-{}-{}", rewarded.loginDay, rewarded.emeralds, rewarded.keys);
}

Reply LoadRecord(Call& call) {
  const std::optional<Player> player = NamedPlayer(call, "id");
  return player ? player->DailyRecord() : "null";
}

std::optional<Row> LatestPromo(const Call& call) {
  return call.db.QueryOne("SELECT * FROM promos WHERE starts_at <= ? ORDER BY starts_at DESC", {call.now});
}

Reply LoadPromo(Call& call) {
  const std::optional<Row> promo = LatestPromo(call);
  return promo && promo->Int64("ends_at") > call.now ? promo->Text("id") : "false";
}

Reply LoadPromoWithTimeLeft(Call& call) {
  const std::optional<Row> promo = LatestPromo(call);
  if (!promo) return "false";
  const std::chrono::seconds left(std::max<std::int64_t>(promo->Int64("ends_at") - call.now, 0));
  const std::chrono::hh_mm_ss clock(left);
  return fmt::format("{}+{:d}+{:02}:{:02}:{:02}", promo->Int("id"), left.count() == 0, clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS daily_rewards (
    table_index INTEGER, day INTEGER,
    emeralds INTEGER NOT NULL DEFAULT 0,
    keys INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (table_index, day));
  CREATE TABLE IF NOT EXISTS promos (
    id INTEGER PRIMARY KEY,
    starts_at INTEGER NOT NULL,
    ends_at INTEGER NOT NULL))";

const ScriptFamily kFamily(kSchema, {
                                        ScriptFamily::Reading("0211Php/GetDailyRewardStatus.php", LoadStatus),
                                        {"0211Php/EveryDayAward.php", Claim},
                                        ScriptFamily::Reading("0211Php/LoadEverydaynagrada.php", LoadRecord),
                                        ScriptFamily::Reading("0211Php/LoadPromo.php", LoadPromo),
                                        ScriptFamily::Reading("0211Php/LoadPromoWithData.php", LoadPromoWithTimeLeft),
                                    });

}  // namespace
}  // namespace localserver
