#include <fmt/format.h>

#include "localserver/scripts/Players.h"

namespace localserver {
namespace {

/// In the player record a block takes the place of the device state.
constexpr int kBlockedState = 3;

Reply LoadSupportEmail(Call& call) {
  return fmt::format("{}#####{}", call.Setting("support_email"), call.Setting("maintenance"));
}

Reply LoadVersion(Call& call) { return fmt::format("1#####{}", call.Setting("maintenance")); }

Reply LoadOnlyId(Call& call) {
  const std::optional<Player> player = FindPlayerByDevice(call, DeviceId(call));
  return player ? std::to_string(player->id) : "null";
}

Reply LoadPlayerRecord(Call& call) {
  const std::optional<Player> player = FindPlayerByDevice(call, DeviceId(call));
  if (!player) return "null";
  const int state = player->isBlocked ? kBlockedState : static_cast<int>(player->state);
  return fmt::format("{}#{}#{}#{}#{}#{}", player->id, player->email, state, player->emeralds, player->keys,
                     player->DailyRecord());
}

Reply LoadRestoredPrizes(Call& call) {
  const auto row = call.db.QueryOne("SELECT flags FROM restored_prizes WHERE player_id = ?", {call.Int("playerId")});
  return row ? row->Text("flags") : "";
}

constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS restored_prizes (
    player_id INTEGER PRIMARY KEY REFERENCES players ON DELETE CASCADE,
    flags TEXT NOT NULL))";

const ScriptFamily kFamily(kSchema, {
                                        ScriptFamily::Reading("0211Php/LoadSupportEmail.php", LoadSupportEmail),
                                        ScriptFamily::Reading("0211Php/LoadVersion.php", LoadVersion),
                                        ScriptFamily::Reading("0211Php/LoadOnlyId.php", LoadOnlyId),
                                        ScriptFamily::Reading("0211Php/LoadAllZnacheniya.php", LoadPlayerRecord),
                                        ScriptFamily::Reading("0211Php/fortuneWheel/getRewardsFromRestoreStat.php",
                                                              LoadRestoredPrizes),
                                    });

}  // namespace
}  // namespace localserver
