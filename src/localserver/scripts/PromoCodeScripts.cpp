#include <fmt/format.h>

#include "localserver/scripts/Players.h"
#include "localserver/scripts/WheelStore.h"

namespace localserver {
namespace {

Reply Redeem(Call& call) {
  const Player player = RequirePlayer(call, "id");
  const auto code = call.db.QueryOne("SELECT * FROM promo_codes WHERE code = trim(?)", {call.Text("Code")});
  if (!code) return "false4";
  if (code->Int64("valid_from") > call.now) return "later";
  if (call.db.Execute("INSERT OR IGNORE INTO used_codes VALUES (?, ?)", {player.id, code->Text("code")}) == 0) {
    return "false3";
  }

  ChangeBalances(call, player.id, code->Int("emeralds"), code->Int("keys"));
  const auto prize = call.db.QueryOne("SELECT * FROM wheel_prizes WHERE position = ?", {code->Int("prize")});
  if (!prize) return fmt::format("{}:", code->Int("reward"));
  // Recorded here, so that the wheel offers to restore a prize whose reply was lost.
  RecordPrize(call, player.id, prize->Int("position"));
  return fmt::format("{}:{}:{}:{}:{}:{}", code->Int("reward"), prize->Text("items"), prize->Text("more_items"),
                     prize->Int("position"), prize->Text("makeup"), prize->Text("accessories"));
}

constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS promo_codes (
    code TEXT PRIMARY KEY COLLATE NOCASE,
    reward INTEGER NOT NULL DEFAULT 0,
    emeralds INTEGER NOT NULL DEFAULT 0,
    keys INTEGER NOT NULL DEFAULT 0,
    prize INTEGER NOT NULL DEFAULT -1,
    valid_from INTEGER NOT NULL DEFAULT 0);
  CREATE TABLE IF NOT EXISTS used_codes (
    player_id INTEGER REFERENCES players ON DELETE CASCADE,
    code TEXT,
    PRIMARY KEY (player_id, code)))";

const ScriptFamily kFamily(kSchema, {{"VeskaPhp/ProverkaPromoNew120925.php", Redeem}});

}  // namespace
}  // namespace localserver
