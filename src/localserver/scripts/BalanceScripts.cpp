/*
 * Answers the game's requests about a player's emeralds and keys, whether a story is free, and the
 * server's clock, as bare text with fixed separators rather than JSON. The two scripts that change
 * balances load the player, overwrite fields on that copy and pass it to one shared UPDATE.
 */
#include <fmt/format.h>

#include "localserver/scripts/Players.h"

namespace localserver {
namespace {

Reply LoadBalances(Call& call) {
  const Player player = RequirePlayer(call, "id");
  return fmt::format("{}+{}+{}", player.emeralds, player.keys, call.Setting("maintenance"));
}

// Writes both columns whichever one changed, so the player passed in must be freshly loaded or the
// other balance is set back.
void StoreBalances(const Call& call, const Player& player) {
  call.db.Execute("UPDATE players SET emeralds = ?, keys = ? WHERE id = ?", {player.emeralds, player.keys, player.id});
}

Reply SetBalances(Call& call) {
  Player player = RequirePlayer(call, "id");
  player.emeralds = call.Int("bril", 0);
  player.keys = call.Int("Kluchi", 0);
  StoreBalances(call, player);
  return "true";
}

/// Stores the new total and not the change that led to it, so a repeat books nothing twice.
ScriptFamily::Script SetOneBalance(int Player::* balance, const char* totalField) {
  // Captures by value because the script outlives this call; totalField is copied as a pointer, so
  // it must point to lasting text such as a literal.
  return [=](Call& call) -> Reply {
    Player player = RequirePlayer(call, "id");
    player.*balance = call.Int(totalField);
    // A total of -5 is answered with false4 and leaves the row untouched; 0 is stored.
    const bool isCovered = player.*balance >= 0;
    if (isCovered) StoreBalances(call, player);
    return fmt::format("{}#####{}", isCovered ? "true" : "false4", call.Setting("maintenance"));
  };
}

Reply LoadFreeChoices(Call& call) {
  return call.db.QueryOne("SELECT 1 FROM free_stories WHERE story_id = ?", {call.Int("NumStory")}) ? "1" : "0";
}

Reply LoadClock(Call& call) { return call.LocalTimeText("%m:%d:%Y:%H:%M:%S"); }

const ScriptFamily kFamily("CREATE TABLE IF NOT EXISTS free_stories (story_id INTEGER PRIMARY KEY)",
                           {
                               ScriptFamily::Reading("0211Php/LoadBriliantiKey.php", LoadBalances),
                               {"0211Php/ZamenitDannnieour.php", SetBalances},
                               {"0211Php/PukupkaBriliantyOur2.php", SetOneBalance(&Player::emeralds, "bril")},
                               {"0211Php/PokupkaKlucheyOur.php", SetOneBalance(&Player::keys, "Kluchi")},
                               ScriptFamily::Reading("0211Php/FreeChoise.php", LoadFreeChoices),
                               ScriptFamily::Reading("testBase/TestTime/TestTimeNew.php", LoadClock),
                           });

}  // namespace
}  // namespace localserver
